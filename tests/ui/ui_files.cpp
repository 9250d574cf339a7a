// E-mail play through the real window: a record written by vortana-cli mail
// is loaded with the Open dialog and the identification dialog, White makes
// his opening with real drags, saves it with Save Game As into a temporary
// folder and copies it; the other player pastes it, and a record the window
// wrote is read by vortana-cli mail. Closing the window asks before an
// unsaved game is lost.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "DialogHands.h"
#include "UiTestSupport.h"
#include "play/flows/FilesFlow.h"
#include "records/GameRecord.h"
#include "ui/dialogs/PlayerInfoDialog.h"
#include "ui/main/DesktopServices.h"

#include <sys/stat.h>

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;

namespace {

// Answers the modal windows that open, in order, each with the next step
// given; a window nobody expected is recorded and cancelled.
class ModalHand : public QObject {
public:
    // A step acts in the window and says what was not as expected.
    using Step = std::function<void(QWidget*, QStringList& problems)>;

    ModalHand() {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(5);
    }

    void Then(Step step) { steps_.push_back(std::move(step)); }
    bool Done() const { return steps_.empty(); }
    QStringList Problems;
    QStringList Seen;  // object names (message boxes: their text)

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        // A dialog becomes the active modal window again when a message over
        // it closes; it was answered when it first opened.
        if (std::find(answered_.begin(), answered_.end(), modal) != answered_.end()) return;
        std::erase_if(answered_, [](const QPointer<QWidget>& w) { return w.isNull(); });
        answered_.emplace_back(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        Seen << (box ? box->text() : modal->objectName());
        if (steps_.empty()) {
            Problems << "unexpected: " + Seen.back();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        // The step runs outside this poll: what it opens in turn (a message
        // over the dialog) is polled for while it waits.
        QTimer::singleShot(0, this, [this, step = std::move(steps_.front()), acted = QPointer<QWidget>(modal)] {
            const QString name = Seen.back();
            if (!acted) {
                Problems << "closed before its step: " + name;
                return;
            }
            step(acted, Problems);
            // A window the step left open would keep the test waiting.
            if (acted && acted->isVisible() && QApplication::activeModalWidget() == acted) {
                Problems << "left open: " + name;
                if (auto* dialog = qobject_cast<QDialog*>(acted.data())) dialog->reject();
            }
        });
        steps_.pop_front();
    }

    std::deque<Step> steps_;
    std::vector<QPointer<QWidget>> answered_;
    QTimer timer_;
};

// A message box: checks its text begins with `start`, then presses `button`.
ModalHand::Step Box(const QString& start, QMessageBox::StandardButton button = QMessageBox::Ok) {
    return [start, button](QWidget* w, QStringList& problems) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->text().startsWith(start)) {
            problems << "expected a message beginning \"" + start + "\"";
            return;
        }
        box->button(button)->click();
    };
}

// The Save or Open dialog: the file chosen.
ModalHand::Step ChooseFile(const QString& path) {
    return [path](QWidget* w, QStringList& problems) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            problems << "expected a file dialog";
            return;
        }
        if (dialog->defaultSuffix() != QStringLiteral("vor")) problems << "the default suffix is not vor";
        if (!dialog->nameFilters().join(";").contains("Vortana Games(.vor)")) problems << "no Vortana filter";
        // The full path typed into the file name box, then the dialog's own accept.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            problems << "the file dialog has no file name box";
            return;
        }
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    };
}

// The identification dialog: optionally White's name, the password typed,
// and Enter in the password box.
ModalHand::Step Identify(const QString& password, const QString& whiteName = QString()) {
    return [password, whiteName](QWidget* w, QStringList& problems) {
        auto* dialog = qobject_cast<PlayerInfoDialog*>(w);
        if (!dialog) {
            problems << "expected the identification dialog";
            return;
        }
        auto* white = dialog->findChild<QLineEdit*>("WhiteNameBox");
        auto* box = dialog->findChild<QLineEdit*>("PasswordBox");
        if (!whiteName.isEmpty()) {
            if (!white->isEnabled() || !white->hasSelectedText() || dialog->focusWidget() != white)
                problems << "White's name is not ready to be replaced";
            QTest::keyClicks(white, whiteName);
            QTest::keyClick(white, Qt::Key_Tab);
        }
        if (dialog->focusWidget() != box) problems << "the password box has not the focus";
        if (box->echoMode() != QLineEdit::Password) problems << "the password shows";
        QTest::keyClicks(box, password);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

// The identification dialog of a game White has not joined yet, answered
// by its creator: the Black option, then her password and Enter.
ModalHand::Step IdentifyAsBlack(const QString& password) {
    return [password](QWidget* w, QStringList& problems) {
        auto* dialog = qobject_cast<PlayerInfoDialog*>(w);
        if (!dialog) {
            problems << "expected the identification dialog";
            return;
        }
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("BlackOption"), Qt::LeftButton);
        auto* box = dialog->findChild<QLineEdit*>("PasswordBox");
        box->setFocus();
        QTest::keyClicks(box, password);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

QString Cli() { return QStringLiteral(VORTANA_CLI); }

QByteArray RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(Cli(), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stand-in for the desktop's xdg-email, first on PATH while it lives: it
// keeps each argument it is given in a file of its own (arg1, arg2, ...) and
// ends with `status`. With `status` below 0 there is no xdg-email at all.
// Whether the record `text` holds the game of `state`, row by row; the view
// codes are left out (they depend on who looks and when).
bool HoldsGame(const QByteArray& text, const GameState& state) {
    const PositionArray read = ReadGameRecord(text.toStdString(), state.Turn.Type, state.Turn.Phase).History;
    if (read.size() != state.GameHistory.size()) return false;
    for (std::size_t r = 1; r < read.size(); ++r) {
        for (int p = 1; p <= PieceCount; ++p) {
            PieceRecord a = read[r][p];
            PieceRecord b = state.GameHistory[r][p];
            a.Army = b.Army = ViewCode::None;
            if (!(a == b)) return false;
        }
    }
    return true;
}

class MailProgramStandIn {
public:
    explicit MailProgramStandIn(int status) : oldPath_(qgetenv("PATH")) {
        if (status >= 0) {
            QFile script(folder_.filePath("xdg-email"));
            if (script.open(QIODevice::WriteOnly)) {
                script.write(QStringLiteral("#!/bin/sh\n"
                                            "n=0\n"
                                            "for a in \"$@\"; do n=$((n + 1)); printf '%s' \"$a\" > '%1/arg'$n; done\n"
                                            "exit %2\n")
                                 .arg(folder_.path())
                                 .arg(status)
                                 .toUtf8());
                script.close();
                script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
            qputenv("PATH", folder_.path().toUtf8() + ":" + oldPath_);
        } else {
            qputenv("PATH", folder_.path().toUtf8());
        }
    }
    ~MailProgramStandIn() { qputenv("PATH", oldPath_); }

    // The arguments it was given, in order.
    QStringList Arguments() const {
        QStringList args;
        for (int n = 1; QFile::exists(folder_.filePath(QStringLiteral("arg%1").arg(n))); ++n)
            args << QString::fromUtf8(Contents(folder_.filePath(QStringLiteral("arg%1").arg(n))));
        return args;
    }

private:
    QTemporaryDir folder_;
    QByteArray oldPath_;
};

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void emailGameThroughFilesAndTheClipboard() {
        QTemporaryDir dir;
        const QString created = dir.filePath("created.vor");
        const QByteArray made = RunCli({"mail", "new", "--game-name", "Window match", "--name", "Ann", "--password",
                                        "annpw", "--square", "0", "--opening", "2", "--out", created});
        QVERIFY(!made.isEmpty());

        // Bob loads Ann's record and joins as White.
        MainWindow bob;
        ShowAndActivate(bob);
        ModalHand hand;
        hand.Then(ChooseFile(created));
        hand.Then(Identify("bobpw", "Bob"));
        hand.Then(Box("This is your game password:  \"bobpw\""));
        hand.Then(Box("This is a new email game and your opponent is Ann."));
        bob.Controls().MenuAction(Control::LoadGameItem)->trigger();
        QTRY_VERIFY2(hand.Done(), qPrintable(hand.Seen.join(" | ") + " // " + hand.Problems.join("; ")));
        QVERIFY2(hand.Problems.isEmpty(), qPrintable(hand.Problems.join("; ")));
        const GameState& s = bob.State();
        QCOMPARE(QString::fromStdString(s.Identity.WhiteName), QStringLiteral("Bob"));
        QCOMPARE(s.Turn.LocalSide, Side::White);
        QCOMPARE(s.Turn.Type, GameType::Email);
        QCOMPARE(QString::fromStdString(s.Saving.SavePath), created);
        QCOMPARE(bob.windowTitle(), QStringLiteral("Window match[*] \u2014 Virtual Vortana"));
        QVERIFY(!bob.isWindowModified());

        // White's opening with real drags: two Mutes onto square 3.
        hand.Then(Box("Now onboard your second piece"));
        Gesture(bob, DisplaySlot(9, Face::Blank)).DragTo(SquarePoint(bob, 3)).Release();
        QTRY_VERIFY(hand.Done());
        hand.Then([](QWidget* w, QStringList& problems) {
            auto* dialog = qobject_cast<OnboardDialog*>(w);
            const QString problem =
                dialog ? ChooseHeight(*dialog, 2) : QStringLiteral("expected the onboarding dialog");
            if (!problem.isEmpty()) problems << problem;
        });
        Gesture(bob, DisplaySlot(10, Face::Blank)).DragTo(SquarePoint(bob, 3)).Release();
        QTRY_VERIFY(hand.Done());
        QCOMPARE(LastRow(s.GameHistory), 2);
        QVERIFY(s.Turn.MovesLocked);
        QVERIFY(bob.Controls().MenuAction(Control::SaveGameAsItem)->isEnabled());
        // His half-move is made and not yet saved: the title says so, and the game may be sent.
        QVERIFY(bob.isWindowModified());
        QVERIFY(bob.Controls().MenuAction(Control::SendByEmailItem)->isEnabled());

        // Save Game As into the temporary folder; the file holds the record.
        const QString sent = dir.filePath("sent.vor");
        hand.Then(ChooseFile(sent));
        bob.Controls().MenuAction(Control::SaveGameAsItem)->trigger();
        QTRY_VERIFY(hand.Done());
        QVERIFY(s.Saving.GameSaved);
        QVERIFY(!bob.isWindowModified());
        QVERIFY(HoldsGame(Contents(sent), s));
        QVERIFY(!QFile::exists(sent + ".part"));

        // Copy Game to Clipboard: the same record.
        bob.Controls().MenuAction(Control::CopyGameItem)->trigger();
        QVERIFY(HoldsGame(QGuiApplication::clipboard()->text().toUtf8(), s));

        // The window's record, read by the tool as Ann: her turn.
        const QJsonObject shown =
            QJsonDocument::fromJson(RunCli({"mail", "show", sent, "--password", "annpw"})).object();
        QCOMPARE(shown["turn"].toString(), QStringLiteral("yours"));
        QCOMPARE(shown["whiteName"].toString(), QStringLiteral("Bob"));
        QCOMPARE(shown["halfMoves"].toInt(), 2);

        // Ann pastes it in her window, then loads the saved file: the same game both ways.
        MainWindow ann;
        ShowAndActivate(ann);
        hand.Then(Identify("ANNPW"));
        ann.Controls().MenuAction(Control::PasteGameItem)->trigger();
        QTRY_VERIFY(hand.Done());
        QCOMPARE(ann.State().Turn.LocalSide, Side::Black);
        QCOMPARE(ann.State().Turn.SideToMove, Side::Black);
        QVERIFY(!ann.State().Turn.MovesLocked);
        QVERIFY(ann.State().Saving.SavePath.empty());
        QCOMPARE(ann.State().GameHistory.size(), s.GameHistory.size());
        for (int r = 1; r <= LastRow(s.GameHistory); ++r)
            QVERIFY(SameMoveFields(ann.State().GameHistory[std::size_t(r)], s.GameHistory[std::size_t(r)]));

        hand.Then(ChooseFile(sent));
        hand.Then(Identify("annpw"));
        ann.Controls().MenuAction(Control::LoadGameItem)->trigger();
        QTRY_VERIFY(hand.Done());
        QCOMPARE(QString::fromStdString(ann.State().Saving.SavePath), sent);
        QCOMPARE(ann.State().Turn.SideToMove, Side::Black);
        QVERIFY2(hand.Problems.isEmpty(), qPrintable(hand.Problems.join("; ")));
    }

    // Ann has made her opening and opens her record again: File > Send by
    // E-mail writes the record back to its file and hands xdg-email a new
    // message with that file attached, every part one argument of its own.
    // Where no mail program answers, Copy is offered instead.
    void sendByEmailHandsTheSavedRecordToTheMailProgram() {
        QTemporaryDir dir;
        const QString created = dir.filePath("created.vor");
        const QString name = QStringLiteral("Ann's \"match\" $(touch %1/oops) & more").arg(dir.path());
        QVERIFY(!RunCli({"mail", "new", "--game-name", name, "--name", "Ann", "--password", "annpw", "--square", "0",
                         "--opening", "2", "--out", created})
                     .isEmpty());
        MainWindow ann;
        ShowAndActivate(ann);
        ModalHand hand;
        hand.Then(ChooseFile(created));
        hand.Then(IdentifyAsBlack("annpw"));
        hand.Then(Box("It is "));
        ann.Controls().MenuAction(Control::LoadGameItem)->trigger();
        QTRY_VERIFY(hand.Done());
        QVERIFY2(hand.Problems.isEmpty(), qPrintable(hand.Problems.join("; ")));
        QCOMPARE(QString::fromStdString(ann.State().Identity.GameName), name);
        QCOMPARE(ann.State().Turn.LocalSide, Side::Black);
        QAction* send = ann.Controls().MenuAction(Control::SendByEmailItem);
        QVERIFY(send->isEnabled());
        QCOMPARE(send->text(), QStringLiteral("Send by &E-mail\u2026"));

        {
            MailProgramStandIn mail(0);
            QFile::remove(created);
            send->trigger();
            QCOMPARE(mail.Arguments(),
                     (QStringList{"--utf8", "--subject", "Vortana: " + name + " \u2014 your move", "--body",
                                  QString::fromStdString(GameMail(ann.State(), created.toStdString()).Body), "--attach",
                                  created}));
            QVERIFY(mail.Arguments()[4].contains("created.vor"));
            QVERIFY(HoldsGame(Contents(created), ann.State()));
            QVERIFY(ann.State().Saving.GameSaved);
            QVERIFY(!QFile::exists(dir.filePath("oops")));
        }
        // A mail program that fails, and none at all: Yes copies the game.
        for (const int status : {3, -1}) {
            MailProgramStandIn mail(status);
            QGuiApplication::clipboard()->setText(QStringLiteral("the player's own"));
            hand.Then(Box("No mail program answered", QMessageBox::Yes));
            send->trigger();
            QTRY_VERIFY(hand.Done());
            QVERIFY(HoldsGame(QGuiApplication::clipboard()->text().toUtf8(), ann.State()));
        }
        QVERIFY2(hand.Problems.isEmpty(), qPrintable(hand.Problems.join("; ")));
    }

    void closingTheWindowAsksBeforeAGameIsLost() {
        MainWindow window;
        ShowAndActivate(window);
        ModalHand hand;
        // Half an opening: the game cannot be saved; No keeps the window open.
        hand.Then(Box("Now onboard your second piece"));
        Gesture(window, DisplaySlot(21, Face::Blank)).DragTo(SquarePoint(window, 0)).Release();
        QTRY_VERIFY(hand.Done());
        const PositionArray before = window.State().GameHistory;

        hand.Then(Box("The current game is in a state that cannot be saved.", QMessageBox::No));
        QVERIFY(!window.close());
        QTRY_VERIFY(hand.Done());
        QVERIFY(window.isVisible());
        QCOMPARE(window.State().GameHistory, before);

        // Yes lets it go.
        hand.Then(Box("The current game is in a state that cannot be saved.", QMessageBox::Yes));
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QVERIFY2(hand.Problems.isEmpty(), qPrintable(hand.Problems.join("; ")));
    }

    // A record holds both passwords in a form either player can undo.
    void newRecordsAreTheirOwnersAloneAndReplacedOnesKeepTheirMode() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const mode_t oldMask = umask(022);
        QWidget window;
        DesktopServices desktop(&window, nullptr, [] {});
        const auto modeOf = [](const QString& path) {
            struct stat info {};
            return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
        };
        const QString fresh = dir.filePath(QStringLiteral("fresh.vor"));
        QCOMPARE(desktop.WriteTextFile(fresh.toStdString(), "record"), std::nullopt);
        QCOMPARE(modeOf(fresh), 0600);

        const QString shared = dir.filePath(QStringLiteral("shared.vor"));
        QCOMPARE(desktop.WriteTextFile(shared.toStdString(), "older"), std::nullopt);
        QVERIFY(chmod(QFile::encodeName(shared).constData(), 0640) == 0);
        QCOMPARE(desktop.WriteTextFile(shared.toStdString(), "newer"), std::nullopt);
        QCOMPARE(modeOf(shared), 0640);

        // A link is written through; the link stays.
        const QString link = dir.filePath(QStringLiteral("link.vor"));
        QVERIFY(QFile::link(shared, link));
        QCOMPARE(desktop.WriteTextFile(link.toStdString(), "newest"), std::nullopt);
        QVERIFY(QFileInfo(link).isSymLink());
        QFile target(shared);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("newest"));
        QCOMPARE(modeOf(shared), 0640);
        umask(oldMask);
    }

    void aSavedGameClosesWithoutAQuestion() {
        MainWindow window;
        ShowAndActivate(window);
        ModalHand hand;
        QVERIFY(window.close());
        QVERIFY(hand.Seen.isEmpty());
    }
};

QTEST_MAIN(FilesTest)
#include "ui_files.moc"
