// The main window as the player first sees it: captions, menus and their
// states, the layout at several sizes, the hidden developer panel and the
// error report.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "DemoPosition.h"
#include "UiTestSupport.h"
#include "engine/Errors.h"
#include "engine/Random.h"
#include "tests/support/ScriptedComputer.h"
#include "ui/main/BoardSurface.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;

namespace {

// The window's dialogs, but an information window that fails: to see the error report.
class FailingInfoWindow : public DialogsView {
public:
    // Wraps the window's real dialogs by reference, so the wrapped object must outlive this one.
    // Every dialog except the information window is passed straight through to it.
    explicit FailingInfoWindow(DialogsView& window) : window_(window) {}
    // Throws instead of showing the page, so clicking the information booth fails inside a command
    // handler. The handler is expected to turn this into a single error report.
    void ShowInfoWindow(const InfoPage&) override {
        throw VortanaError(1003, "The information window is out of order");
    }
    void ShowOrderWindow() override { window_.ShowOrderWindow(); }
    void RunMoveDialog(MoveDialogModel& model) override { window_.RunMoveDialog(model); }
    void RunOnboardDialog(OnboardDialogModel& model) override { window_.RunOnboardDialog(model); }
    void RunNewGameDialog(NewGameDialogModel& model) override { window_.RunNewGameDialog(model); }
    void RunPlayerInfoDialog(PlayerInfoDialogModel& model) override { window_.RunPlayerInfoDialog(model); }

private:
    // Held by reference: no copy is made and ownership stays with the caller.
    DialogsView& window_;
};

// Returns the text a control shows, trying button, label, line edit and plain text edit in turn.
// Any other widget, and any control whose text is blank, gives an empty string, which the clipping
// check then treats as having nothing to fit.
QString TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    return {};
}

}  // namespace

// Each slot gets a fresh window from init and loses it in cleanup. Tests that need a differently
// built window replace `window` or build a local one.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture; reset in cleanup so windows never leak from one test to the next.
    std::unique_ptr<MainWindow> window;

    // Searches the window and all of its descendants by object name. Returns null when nothing has
    // that name, so a misspelt name fails later as a null dereference inside TextOf.
    QWidget* Named(const char* name) { return window->findChild<QWidget*>(QString::fromUtf8(name)); }

    // Text of every visible text control must fit its box at the current size.
    void CheckNothingClipped() {
        // Walks every descendant of the board surface, not only direct children. Nested controls
        // are checked too, but anything outside the surface, such as menus, is not.
        for (QWidget* w : window->Surface()->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QString text = TextOf(w);
            // Plain text edits scroll, so their text may legitimately exceed the box. Empty texts
            // have nothing to fit.
            if (text.isEmpty() || qobject_cast<QPlainTextEdit*>(w)) continue;
            const QFontMetrics fm(w->font());
            auto* label = qobject_cast<QLabel*>(w);
            // Wrapped labels are measured by the height needed at their current width rather than
            // by line width. For example, a label needing 40 px at 120 px wide fails in a 36 px
            // box.
            if (label && label->wordWrap()) {
                const int needed = label->heightForWidth(w->width());
                QVERIFY2(needed <= w->height(), qPrintable(w->objectName() + " wraps taller than its box"));
                continue;
            }
            int needed = 0;
            // The widest line decides. For "Step\nBackwards" the width needed is the advance of
            // "Backwards" alone.
            for (const QString& line : text.split('\n')) needed = std::max(needed, fm.horizontalAdvance(line));
            // A push button loses 4 px to its frame. A 100 px button therefore has 96 px for its
            // caption, while a label of the same width has all 100.
            const int room = qobject_cast<QPushButton*>(w) ? w->width() - 4 : w->width();
            QVERIFY2(
                needed <= room,
                qPrintable(QString("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(needed).arg(room)));
            // Each newline adds one font height. Two lines at a 16 px font need 32 px, and the 2
            // px slack still lets a 30 px box pass.
            QVERIFY2(fm.height() * text.count('\n') + fm.height() <= w->height() + 2,
                     qPrintable(w->objectName() + " is too low for its text"));
        }
    }

    // No two visible controls overlap, except those meant to lie on others.
    void CheckNoOverlap() {
        // These controls are drawn over others on purpose, so they are left out of the pairwise
        // comparison.
        const QSet<QString> onTop{"TenderBoxText", "BoothQuestionMark", "ComputerMoveButton", "SpriteLayer"};
        QList<QWidget*> controls;
        // Only direct children are compared, so pieces of a composite control may overlap their
        // own parent. Hit targets lie on pieces by design and are skipped.
        for (QWidget* w : window->Surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible() || qobject_cast<PieceHitTarget*>(w) || onTop.contains(w->objectName())) continue;
            controls << w;
        }
        // Neighbours that share an edge in the design (a 15-twip overlap) may
        // share a pixel row once rounded.
        const int shared = int(std::ceil(window->Scale().Length(15))) + 1;
        // Each unordered pair is compared once: j starts after i, so n controls give n·(n−1)/2
        // checks.
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                const QRect both = controls[i]->geometry() & controls[j]->geometry();
                // An overlap passes only if its thinner side is at most `shared`. If 15 twips
                // scale to 1.3 px, shared is ceil(1.3)+1 = 3, so a 3×40 strip passes but a 4×4
                // square fails.
                QVERIFY2(both.isEmpty() || std::min(both.width(), both.height()) <= shared,
                         qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
            }
    }

    // A window whose computer plays the first candidate `wanted` accepts.
    void OpenWithComputer(std::function<bool(const Position&)> wanted) {
        // Replaces the default window with one whose game uses a scripted computer and a random
        // source seeded with 5, so the computer's choices repeat on every run. The factory
        // receives the window's view and builds the game around it.
        window = std::make_unique<MainWindow>([&wanted](GameView& view) {
            auto computer = std::make_unique<vortana::testing::ScriptedComputer>();
            computer->Wanted = std::move(wanted);
            return std::make_unique<Game>(view, std::make_unique<SeededRandom>(5), std::move(computer));
        });
        // The window must be shown and active before clicks and key presses reach it.
        ShowAndActivate(*window);
    }

private slots:
    void init() {
        // Every slot starts from a freshly constructed default window with nothing loaded.
        window = std::make_unique<MainWindow>();
        ShowAndActivate(*window);
    }
    void cleanup() { window.reset(); }

    // windowTitle still carries the "[*]" placeholder; the modified flag decides whether the
    // platform shows a mark in its place.
    void captionAndGround() {
        // The title names the game; nothing is unsaved yet.
        QCOMPARE(window->windowTitle(), QStringLiteral("Default Game[*] \u2014 Virtual Vortana"));
        QVERIFY(!window->isWindowModified());
        const QImage shot = window->Surface()->grab().toImage();
        // Samples a pixel two in from the bottom-left corner, where only the surface's background
        // colour shows, and expects a light grey.
        QCOMPARE(QColor(shot.pixel(2, shot.height() - 2)), QColor(192, 192, 192));
    }

    void startShowsTheDefaultGame() {
        const std::pair<const char*, const char*> labels[] = {
            {"GameNameLabel", "Default Game"},
            {"GameTypeLabel", "Computer Opponent (Beginner)"},
            {"CommentsBox", "Enter comments for your opponent here."},
            {"ShownRowBox", "1"},
        };
        // Each named control must show exactly the default game's text. A missing name yields null
        // and fails inside TextOf.
        for (const auto& [name, text] : labels) QCOMPARE(TextOf(Named(name)), QString::fromUtf8(text));
        QVERIFY(window->Controls().PromptShown().startsWith("Welcome to Vortana!!  If you are new to the game click "));
        // Prisoner captions wait hidden; the extra-captures lines are empty.
        for (int i = 1; i <= 6; ++i) {
            // Prisoner captions are numbered 1 to 6, and every one of them is checked in both the
            // held and the lost set.
            QVERIFY(!window->Controls().ControlWidget(Control::HeldPrisonerCaption, i)->isVisible());
            QVERIFY(!window->Controls().ControlWidget(Control::LostPrisonerCaption, i)->isVisible());
        }
        QCOMPARE(TextOf(window->Controls().ControlWidget(Control::HeldExtraCaptures)), QString());
        QCOMPARE(TextOf(window->Controls().ControlWidget(Control::LostExtraCaptures)), QString());
    }

    // These states are those of a freshly opened window, before any move or load.
    void startStatesOfControls() {
        // The default game cannot be saved before Black's opening.
        for (Control c : {Control::SaveGameItem, Control::SaveGameAsItem, Control::CopyGameItem})
            QVERIFY2(!window->Controls().MenuAction(c)->isEnabled(), ControlName(c));
        for (Control c : {Control::RefreshScreenItem, Control::InfoItem, Control::DoMoveOverItem, Control::ExitItem})
            QVERIFY2(window->Controls().MenuAction(c)->isEnabled(), ControlName(c));
        for (Control c : {Control::ComputerMoveButton, Control::ResignButton, Control::ExchangeButton,
                          Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
            QVERIFY2(!window->Controls().ControlWidget(c)->isEnabled(), ControlName(c));
        for (Control c :
             {Control::RefreshButton, Control::FirstRowButton, Control::BackwardButton, Control::ForwardButton,
              Control::LastRowButton, Control::InfoBooth, Control::BoothQuestionMark})
            QVERIFY2(window->Controls().ControlWidget(c)->isEnabled(), ControlName(c));
    }

    // The scripted computer picks the first candidate position that GameResult reports as a win.
    // The test then checks that, once the win is announced, no turn control stays enabled.
    void theComputersWinLeavesNoTurnControlArmed() {
        OpenWithComputer([](const Position& row) { return IsWin(GameResult(row)); });
        // White has five on square 3 and onboards the sixth.
        Position row = InitialPosition();
        // Builds one position by hand and repeats it as three history rows. Only the last row's
        // piece 23 is marked as onboarded.
        vortana::testing::Stack(row, 0, {21, 22});
        vortana::testing::Stack(row, 3, {9, 10, 11, 12, 5});
        vortana::testing::Place(row, 23, 10, 1);
        PositionArray history = EmptyPositionArray();
        for (int r = 1; r <= 3; ++r) history.push_back(row);
        history.back()[23].MoveType = MoveOnboarded;
        // Installs the prepared history directly into the game flow, bypassing loading, so the
        // next computer move starts from it.
        PutHistory(window->GameFlow(), history);
        // Collects every message box raised from here on, so the win announcement can be compared
        // as text.
        MessageCatcher catcher;
        ClickControl(*window, Control::ComputerMoveButton);
        QCOMPARE(catcher.Texts, QStringList{"White Won by Six-Stack!!!!!!!!!!!!!!"});
        // An empty list means every turn control was disarmed once the game ended.
        QCOMPARE(ArmedTurnControls(*window), QStringList());
    }

    void resigningWithATenderUnderWayLeavesNoTurnControlArmed() {
        // This computer avoids any candidate with a tendered piece and any that wins. The demo
        // game therefore continues, and the player keeps the turn.
        OpenWithComputer([](const Position& row) {
            for (int p = 1; p <= PieceCount; ++p)
                if (row[p].MoveType == MoveTendered) return false;
            return !IsWin(GameResult(row));
        });
        LoadDemoGame(window->GameFlow());
        // Answers Yes to questions, so the resign confirmation is accepted.
        MessageCatcher yes(QMessageBox::Yes);
        ClickControl(*window, Control::ComputerMoveButton);
        QVERIFY(window->Controls().ControlWidget(Control::ResignButton)->isEnabled());
        // Black puts the White Blue he holds into the tender box, then resigns.
        Gesture(*window, 8).DragTo(TenderBoxPoint(*window)).Release();
        QCOMPARE(ArmedTurnControls(*window), (QStringList{"ResignButton", "ExchangeButton", "ExchangeCancelButton"}));
        // Copied before resigning, so the comparison afterwards proves that resigning adds and
        // changes no history row.
        const PositionArray history = window->State().GameHistory;
        ClickControl(*window, Control::ResignButton);
        QCOMPARE(window->State().Turn.Phase, GamePhase::GameOver);
        QCOMPARE(ArmedTurnControls(*window), QStringList());
        QVERIFY(window->State().GameHistory == history);
    }

    // Runs the sweep twice: on a fresh window, and with the demo game loaded so that the computer
    // is to move.
    void everyEnabledMenuItemAndButtonReachesAFlow_data() {
        QTest::addColumn<bool>("midGame");
        QTest::newRow("start") << false;
        QTest::newRow("middle game, computer to move") << true;
    }
    void everyEnabledMenuItemAndButtonReachesAFlow() {
        QFETCH(bool, midGame);
        // The variable is set only while the window is constructed, so this window has its
        // developer panel. It is unset at once so later windows in the run are built without it.
        qputenv("VORTANA_DEVELOPER", "1");
        window = std::make_unique<MainWindow>();
        qunsetenv("VORTANA_DEVELOPER");
        ShowAndActivate(*window);
        if (midGame) LoadDemoGame(window->GameFlow());
        Game& game = window->GameFlow();

        // What a player can click: menu items, buttons and clickable labels,
        // in the window and in the developer panel.
        struct Clickable {
            Control control;
            std::function<void()> click;
        };
        std::vector<Clickable> clickables;
        // Maps an object name back to its control by comparing it with every control's name. It
        // returns nullopt when none matches, which the checks below report as an error.
        const auto controlNamed = [](const QString& name) -> std::optional<Control> {
            for (int i = 0; i < int(Control::ControlCount); ++i)
                if (name == QString::fromUtf8(ControlName(Control(i)))) return Control(i);
            return std::nullopt;
        };
        for (QAction* menu : window->menuBar()->actions()) {
            // Every top-level menu-bar action is assumed to own a submenu, and each entry in it
            // must name a control. Disabled items are recorded as unclickable rather than skipped
            // by name.
            for (QAction* item : menu->menu()->actions()) {
                if (item->isSeparator()) continue;
                const std::optional<Control> c = controlNamed(item->objectName());
                QVERIFY2(c, qPrintable("menu item without a control: " + item->text()));
                if (item->isEnabled()) clickables.push_back({*c, [item] { item->trigger(); }});
            }
        }
        QList<QWidget*> widgets = window->Surface()->findChildren<QWidget*>();
        widgets += window->findChild<QWidget*>("DeveloperPanel")->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // Buttons and clickable labels are collected from the surface and from the developer
            // panel. Check boxes only toggle an option and run no command, so they are excluded.
            const bool clickable = qobject_cast<QAbstractButton*>(w) || dynamic_cast<ClickLabel*>(w);
            if (!clickable || qobject_cast<QCheckBox*>(w) || !w->isEnabled()) continue;
            const std::optional<Control> c = controlNamed(w->objectName());
            QVERIFY2(c, qPrintable("a button without a control: " + w->objectName()));
            // The widget pointer is captured by value. The click runs later, while the window is
            // still alive.
            clickables.push_back({*c, [w] { QTest::mouseClick(w, Qt::LeftButton); }});
        }
        // Do Move Over and the example game towards the end (the one takes
        // the computer's turn away, the other replaces the game the other
        // controls act on), Exit last (it closes the window).
        std::stable_partition(clickables.begin(), clickables.end(), [](const Clickable& c) {
            return c.control != Control::ExitItem && c.control != Control::ExampleGameItem &&
                   c.control != Control::DoMoveOverItem;
        });
        // A second pass is needed because the first leaves Exit wherever it fell among the three
        // late controls.
        std::stable_partition(clickables.begin(), clickables.end(),
                              [](const Clickable& c) { return c.control != Control::ExitItem; });
        // Guards against an empty or near-empty sweep, for example if object names stopped
        // matching, which would otherwise pass trivially.
        QVERIFY(clickables.size() > 15);

        // Each CommandRun emission carries the command and, as its second argument, a flag the
        // sweep requires to be true.
        QSignalSpy ran(window.get(), &MainWindow::CommandRun);
        // No to every question (Exit then lets the game go), OK to every
        // message; the file dialogs and the new-game dialog are cancelled.
        MessageCatcher catcher(QMessageBox::No);
        // Open, Save and new-game dialogs are cancelled, so no click leaves a modal dialog
        // waiting.
        catcher.CancelDialogs = true;
        for (const Clickable& c : clickables) {
            // Exit's questions are tested elsewhere: here it must end the program.
            if (c.control == Control::ExitItem) window->GameFlow().State().Saving.GameSaved = true;
            const std::optional<Command> command = CommandOf(c.control);
            QVERIFY2(command, ControlName(c.control));
            // Each control must map to a command, and the game must carry a flow for that command,
            // before it is clicked.
            QVERIFY2(game.HasFlow(*command), ControlName(c.control));
            ran.clear();
            c.click();
            // Lets queued events run, so a command dispatched through the event loop has emitted
            // its signal before the count is checked.
            QCoreApplication::processEvents();
            // Exactly one emission per click: zero would mean the click was lost, and two would
            // mean the control runs its command twice.
            QVERIFY2(ran.size() == 1, ControlName(c.control));
            QCOMPARE(ran[0][0].value<Command>(), *command);
            QVERIFY2(ran[0][1].toBool(), ControlName(c.control));
        }
        // Exit ran last, so the window must now be hidden.
        QVERIFY(!window->isVisible());

        // And the other way round: a command no flow carries shows nowhere enabled.
        for (int i = 0; i < int(CommandCount); ++i) {
            if (game.HasFlow(Command(i))) continue;
            for (Control c : ControlsOf(Command(i))) {
                QWidget* w = window->Controls().ControlWidget(c);
                QAction* a = window->Controls().MenuAction(c);
                QVERIFY2(w || a, ControlName(c));
                QVERIFY2(!(w && w->isEnabled()) && !(a && a->isEnabled()), ControlName(c));
            }
        }
    }

    // The File, Edit and Help items a desktop gives standard keys carry them
    // (shown in the menus); Copy and Paste of the record leave Ctrl+C and
    // Ctrl+V to the comments box.
    void menuItemsCarryTheStandardKeys() {
        // Each listed item must carry its key as its primary shortcut, active only while this
        // window has focus.
        const std::pair<Control, QKeySequence> keys[] = {
            {Control::StartNewGameItem, QKeySequence(Qt::CTRL | Qt::Key_N)},
            {Control::LoadGameItem, QKeySequence(Qt::CTRL | Qt::Key_O)},
            {Control::SaveGameItem, QKeySequence(Qt::CTRL | Qt::Key_S)},
            {Control::SaveGameAsItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {Control::ExitItem, QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {Control::DoMoveOverItem, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {Control::InfoItem, QKeySequence(Qt::Key_F1)},
        };
        for (const auto& [control, key] : keys) {
            QAction* item = window->Controls().MenuAction(control);
            QVERIFY2(item->shortcuts().contains(key), ControlName(control));
            // shortcut() returns the first of the item's shortcuts, which is the one the menu
            // displays. The line before only proves the key is among them.
            QCOMPARE(item->shortcut(), key);  // the one the menu shows
            QCOMPARE(item->shortcutContext(), Qt::WindowShortcut);
        }
        // Copy and Paste of the record carry no shortcut at all, so the comments box keeps Ctrl+C
        // and Ctrl+V.
        for (Control c : {Control::CopyGameItem, Control::PasteGameItem})
            QVERIFY2(window->Controls().MenuAction(c)->shortcuts().isEmpty(), ControlName(c));
    }

    // A key runs its item's command through the same path as a click, and
    // does nothing while the item is disabled.
    void keysRunTheirItemsCommands() {
        QSignalSpy ran(window.get(), &MainWindow::CommandRun);
        MessageCatcher catcher;
        catcher.CancelDialogs = true;
        // Each press must emit CommandRun exactly once, with its own command and a true flag.
        const std::tuple<Qt::Key, Qt::KeyboardModifiers, Command> presses[] = {
            {Qt::Key_F1, Qt::NoModifier, Command::ShowInformation},
            {Qt::Key_N, Qt::ControlModifier, Command::StartNewGame},
            {Qt::Key_O, Qt::ControlModifier, Command::LoadGame},
            {Qt::Key_Z, Qt::ControlModifier, Command::DoMoveOver},
        };
        for (const auto& [key, modifiers, command] : presses) {
            ran.clear();
            // A dialog that closed leaves no window active on every platform.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QTest::keyClick(window.get(), key, modifiers);
            QCOMPARE(ran.size(), 1);
            QCOMPARE(ran[0][0].value<Command>(), command);
            QVERIFY(ran[0][1].toBool());
        }
        // Only F1 opens a window that the catcher records; Ctrl+Z opens nothing.
        QCOMPARE(catcher.Windows.size(), 1);    // F1: the information window
        QCOMPARE(catcher.Cancelled.size(), 2);  // Ctrl+N: the new-game dialog; Ctrl+O: the Open dialog
        // Nothing to save yet: Save is disabled, and so is its key.
        QVERIFY(!window->Controls().MenuAction(Control::SaveGameItem)->isEnabled());
        ran.clear();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Both Save keys are pressed while their items are disabled. No emission occurs, and the
        // unchanged cancel count shows no dialog opened either.
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ran.size(), 0);
        QCOMPARE(catcher.Cancelled.size(), 2);
    }

    // Left, Right, Home and End step through the game as the row buttons do,
    // only while those are enabled, and never while the comments box has them.
    void arrowKeysStepThroughTheGame() {
        // The demo game opens on its last row, so the first Left must reach the row before it.
        LoadDemoGame(window->GameFlow());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Focus is placed on a row button so the arrow keys reach the window's handling. The
        // comments box would consume them as text navigation.
        window->Controls().ControlWidget(Control::ForwardButton)->setFocus();
        const int last = LastRow(window->State().GameHistory);
        // Traced from the last row: Left goes to last−1, Home to 1, Right to 2 and then 3, and End
        // back to last.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Left, last - 1}, {Qt::Key_Home, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_End, last},
        };
        for (const auto& [key, row] : steps) {
            QTest::keyClick(window.get(), key);
            QCOMPARE(window->State().Shown.Row, row);
        }
        // The row box must follow the keys, showing the last row once End has been pressed.
        QCOMPARE(window->Controls().ControlWidget(Control::ShownRowBox)->property("text").toString(),
                 QString::number(last));

        auto* comments = qobject_cast<QPlainTextEdit*>(window->Controls().ControlWidget(Control::CommentsBox));
        comments->setFocus();
        QVERIFY(comments->hasFocus());
        comments->moveCursor(QTextCursor::End);
        // The cursor position at the end of the comments is recorded. A positive value proves that
        // Left and Home really moved the cursor, so reaching 0 means something.
        const int end = comments->textCursor().position();
        QTest::keyClick(comments, Qt::Key_Left);
        QTest::keyClick(comments, Qt::Key_Home);
        // Left and Home typed into the comments box move its cursor to 0 and leave the shown row
        // at last.
        QCOMPARE(window->State().Shown.Row, last);
        QCOMPARE(comments->textCursor().position(), 0);
        QVERIFY(end > 0);

        window->Controls().ControlWidget(Control::ForwardButton)->setFocus();
        // Disabling the Backward button must also disable Left, so this press leaves the row where
        // it is.
        window->GameFlow().Context().Enable(Control::BackwardButton, false);
        QTest::keyClick(window.get(), Qt::Key_Left);
        QCOMPARE(window->State().Shown.Row, last);
        window->GameFlow().Context().Enable(Control::BackwardButton, true);
        // Enabling the button again restores the key, and one step back then reaches last−1.
        QTest::keyClick(window.get(), Qt::Key_Left);
        QCOMPARE(window->State().Shown.Row, last - 1);
    }

    // "<game name> — Virtual Vortana", with the desktop's mark while the game
    // has unsaved changes.
    void titleNamesTheGameAndMarksUnsavedChanges() {
        // The platform window's title has the placeholder already resolved, so an unmodified game
        // shows just its name.
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Default Game \u2014 Virtual Vortana"));
        GameState& s = window->GameFlow().State();
        LoadDemoGame(window->GameFlow());
        // The game name itself contains the placeholder text, to show it stays literal. The
        // modified mark is added after the name, not in place of the "[*]" inside it.
        s.Identity.GameName = "Friday [*] match";
        s.Saving.GameSaved = false;
        // Title and modified flag change only when the screen is refreshed, so each change of
        // GameSaved is followed by RefreshScreen.
        window->RunCommand(Command::RefreshScreen);
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Friday [*] match* \u2014 Virtual Vortana"));
        s.Saving.GameSaved = true;
        window->RunCommand(Command::RefreshScreen);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Friday [*] match \u2014 Virtual Vortana"));
    }

    void developerControlsAreOutOfReach() {
        // A window built without the developer variable has no panel at all, not merely a hidden
        // one.
        QVERIFY(window->findChild<QWidget*>("DeveloperPanel") == nullptr);
        const char* developerCaptions[] = {"Gen Moves",        "Backup game", "Compare games", "Step +",       "Step -",
                                           "Display Position", "Print sub.",  "Auto Move",     "Clip Controls"};
        // Every widget in the whole application and every action in the window is searched, so no
        // developer caption can appear anywhere.
        for (QWidget* w : QApplication::allWidgets())
            for (const char* caption : developerCaptions) QVERIFY(TextOf(w) != QString::fromUtf8(caption));
        for (QAction* a : window->findChildren<QAction*>())
            for (const char* caption : developerCaptions) QVERIFY(a->text() != QString::fromUtf8(caption));
    }

    void developerPanelOnlyOnRequest() {
        qputenv("VORTANA_DEVELOPER", "1");
        MainWindow developer;
        qunsetenv("VORTANA_DEVELOPER");
        auto* panel = developer.findChild<QWidget*>("DeveloperPanel");
        QVERIFY(panel);
        // Its own tool window, never part of the board window's layout.
        QVERIFY(panel->isWindow());
        QVERIFY(!developer.Surface()->isAncestorOf(panel));
        auto* display = qobject_cast<QPushButton*>(developer.Controls().ControlWidget(Control::DisplayPositionButton));
        QVERIFY(display);
        QCOMPARE(display->text(), QStringLiteral("Display Position"));
        // The Display Position control is found through the same control lookup as the board's
        // controls, yet it lives inside the panel.
        QVERIFY(panel->isAncestorOf(display));
    }

    void commandLineFileThatIsNoRecord() {
        // Opening a named file makes its folder the current one.
        const QString home = QDir::currentPath();
        QTemporaryDir dir;
        const QString notARecord = dir.filePath("letter.txt");
        QFile file(notARecord);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists and can be read but is not a game record. Only this case reaches the
        // content check rather than a could-not-open message.
        file.write("Dear opponent,\r\nno game in here.\r\n");
        file.close();
        const QString missing = dir.filePath("missing.vor");
        const QString cannot = QStringLiteral(" named when the program started could not be opened: ");
        // The name is the argument as given: quotes are part of it.
        const std::pair<QString, QStringList> cases[] = {
            {missing, {"The file " + missing + cannot + "it does not exist."}},
            {"\"" + missing + "\"", {"The file \"" + missing + "\"" + cannot + "it does not exist."}},
            {dir.path(), {"The file " + dir.path() + cannot + "it is a folder, not a game file."}},
            {notARecord, {"A Vortana game was not detected."}},
        };
        for (const auto& [commandLine, messages] : cases) {
            MessageCatcher catcher;
            // The constructor receives the command-line text. Every case must still end on the
            // welcome prompt, with piece 17's sprite on screen from the default game.
            MainWindow started(commandLine);
            ShowAndActivate(started);
            QCOMPARE(catcher.Texts, messages);
            QVERIFY(started.Controls().PromptShown().startsWith("Welcome to Vortana!!"));
            QVERIFY(started.Board().FaceSprites()(17).OnScreen());
        }
        QDir::setCurrent(home);
    }

    void layoutFitsAtEverySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design") << QSize(880, 620);
        // Asking for 1×1 tests the minimum size: the window cannot shrink that far, so the layout
        // is checked at the smallest size it actually allows.
        QTest::newRow("smallest") << QSize(1, 1);  // the window stops at its minimum
        QTest::newRow("large") << QSize(1320, 930);
        QTest::newRow("wide") << QSize(1600, 700);
    }
    void layoutFitsAtEverySize() {
        QFETCH(QSize, size);
        window->resize(size);
        QCoreApplication::processEvents();
        // The demo game is loaded after resizing, so captions filled by a game are measured at the
        // new size.
        LoadDemoGame(window->GameFlow());
        CheckNoOverlap();
        CheckNothingClipped();
        // The whole design is inside the window.
        const QRect all = window->Scale().Map(TwipRect{0, 0, layout::DesignWidth, layout::DesignHeight});
        // The full design rectangle, mapped to pixels, must lie within the surface. One pixel of
        // slack on each side allows for rounding in the mapping.
        QVERIFY(window->Surface()->rect().adjusted(-1, -1, 1, 1).contains(all));
    }

    void resizingRescalesEverything() {
        window->resize(880, 620);
        QCoreApplication::processEvents();
        const double s1 = window->Scale().PixelsPerTwip();
        const QRect target1 = window->Board().HitTarget(17)->geometry();
        const QRect button1 = window->Controls().ControlWidget(Control::ComputerMoveButton)->geometry();
        const int font1 = window->Controls().ControlWidget(Control::ComputerMoveButton)->font().pixelSize();
        window->resize(1760, 1240);
        QCoreApplication::processEvents();
        const double s2 = window->Scale().PixelsPerTwip();
        // Doubling both sides should nearly double the scale. Requiring more than 1.8 leaves room
        // for a change of aspect or the minimum size to cut it a little.
        QVERIFY(s2 > s1 * 1.8);
        const double k = s2 / s1;
        const QRect target2 = window->Board().HitTarget(17)->geometry();
        const QRect button2 = window->Controls().ControlWidget(Control::ComputerMoveButton)->geometry();
        // Sizes scale by the same factor k. With k = 2, a 100 px button must be between 198 and
        // 202 px wide.
        QVERIFY(std::abs(target2.width() - target1.width() * k) <= 2);
        QVERIFY(std::abs(button2.width() - button1.width() * k) <= 2);
        // The button's new offset from the scale origin must be its old x times k, within 3+k px,
        // since rounding errors grow with the scale.
        QVERIFY(std::abs(button2.x() - window->Scale().Origin().x() - (button1.x() - 0) * k) <= 3 + k);
        QVERIFY(window->Controls().ControlWidget(Control::ComputerMoveButton)->font().pixelSize() >= font1 * 1.8);
        // The hit target still lies centred on its piece.
        const QPoint centre = window->Board().SpriteCentreIn(window->Surface(), 17);
        // After rescaling, the hit target's centre must still lie within 2 px, in Manhattan
        // distance, of its sprite's centre.
        QVERIFY((target2.center() - centre).manhattanLength() <= 2);
    }

    void failureInAHandlerShowsOneReport() {
        // The default window is destroyed first, so only the failing window exists while the
        // report is caught.
        window.reset();
        // Declared before `failing`, so it is destroyed after the window that refers to it.
        std::unique_ptr<FailingInfoWindow> dialogs;
        auto failing = std::make_unique<MainWindow>([&dialogs](GameView& view) {
            dialogs = std::make_unique<FailingInfoWindow>(view.Dialogs);
            // The game receives the window's own board, controls and desktop, with only the
            // dialogs swapped for the failing wrapper.
            return std::make_unique<Game>(GameView{view.Board, view.Controls, *dialogs, view.Desktop});
        });
        ShowAndActivate(*failing);
        MessageCatcher catcher;
        auto* booth = qobject_cast<QLabel*>(failing->Controls().ControlWidget(Control::InfoBooth));
        // Clicking the information booth runs the information command, which throws inside its
        // handler.
        QTest::mouseClick(booth, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(catcher.Texts,
                 QStringList{"An error was encountered.\nNumber: 1003 - The information window is out of order\n"
                             "Please report the error to: bugs@virtual-vortana.example"});
        QCOMPARE(catcher.Titles, QStringList{"Virtual Vortana"});
        // The window takes input again.
        QVERIFY(failing->State().Shown.InputReady);
        QTest::mouseClick(qobject_cast<QPushButton*>(failing->Controls().ControlWidget(Control::RefreshButton)),
                          Qt::LeftButton);
        // Refresh now runs normally: no second report appears, and the board is still drawn.
        QCOMPARE(catcher.Texts.size(), 1);
        QVERIFY(failing->Board().FaceSprites()(17).OnScreen());
    }
};

// Generates main(), which creates the Qt application and runs every private slot of WindowTest,
// with init and cleanup around each one.
QTEST_MAIN(WindowTest)
#include "ui_window.moc"
