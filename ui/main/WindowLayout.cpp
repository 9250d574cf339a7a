/*
 * Builds every control of the main window on the board surface, registers each with the control
 * map, and records where it lies in twips. Nothing is sized or moved while building: each Add and
 * Place call only appends a Placement, and Relayout later applies fonts and geometry for a given
 * scale. Build must therefore run before the first Relayout, and Relayout runs again whenever the
 * scale changes. Build's order matters too, because widgets created later lie over earlier
 * siblings.
 */
#include "ui/main/WindowLayout.h"

#include <QAction>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/art/Artwork.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/ControlMap.h"
#include "ui/main/Layout.h"
#include "ui/main/Widgets.h"

namespace vortana::ui {

namespace {

// Sets both Window and Base, so plain widgets and text boxes, which paint their inside with Base,
// take the same background. Auto-fill is switched on so the colour is actually painted.
void Fill(QWidget* w, const QColor& background, const QColor& text = Qt::black) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

// Only keeps the surface and the control map. Nothing is created until Build, and the control map
// must outlive this object.
WindowLayout::WindowLayout(BoardSurface* surface, ControlMap& controls) : surface_(surface), controls_(controls) {}

// The order fixes stacking. For example, the tender text, made after its frame, lies over it, and
// the computer's button lies over its progress box. Menus come last because they live in the menu
// bar, not on the surface.
void WindowLayout::Build(QMenuBar* menus) {
    BuildTitleArea();
    BuildCommentsAndBooth();
    BuildTenderBox();
    BuildPromptAndRowButtons();
    BuildGameBox();
    BuildMenus(menus);
}

// Works in creation order. The font is set first, so adjustSize measures text in the new font. An
// auto-sized widget then takes only the mapped top-left corner and keeps its text's size. Every
// other widget takes the whole mapped rectangle.
void WindowLayout::Relayout(const TwipScale& scale) {
    for (const Placement& p : placements_) {
        p.widget->setFont(scale.Font(p.fontTwips, p.bold));
        if (p.autoSize) {
            p.widget->adjustSize();
            const QRect r = scale.Map(p.place);
            p.widget->move(r.topLeft());
        } else {
            p.widget->setGeometry(scale.Map(p.place));
        }
    }
}

// Records only. The widget keeps its default geometry until the next Relayout.
void WindowLayout::Place(QWidget* widget, const TwipRect& place, int fontTwips, bool bold, bool autoSize) {
    placements_.push_back({widget, place, fontTwips, bold, autoSize});
}

// With TabFocus only, a click on a button does not take keyboard focus from the text box that
// holds it. With no auto-default, Enter never presses a button.
QPushButton* WindowLayout::AddButton(Control c, const QString& caption, const TwipRect& place) {
    auto* b = new QPushButton(caption, surface_);
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
    controls_.Register(c, b);
    Place(b, place, layout::FontButton);
    return b;
}

// Labels are not registered with the control map here. Callers that need one register it
// themselves. The bold flag is always false.
QLabel* WindowLayout::AddLabel(const QString& objectName, const QString& text, const TwipRect& place, int fontTwips,
                               bool autoSize) {
    auto* l = new QLabel(text, surface_);
    l->setObjectName(objectName);
    Place(l, place, fontTwips, false, autoSize);
    return l;
}

void WindowLayout::AddPrisonerCaptions(Control caption, TwipRect (*place)(int), Control extra,
                                       const TwipRect& extraPlace) {
    // Slots run from 1 to 6, and each caption is registered under its own index i. Its object name
    // is the caption control's name followed by the index in parentheses. Captions start hidden
    // and are auto-sized, so each fits the text it is given.
    for (int i = 1; i <= 6; ++i) {
        auto* label = AddLabel(QStringLiteral("%1(%2)").arg(QString::fromUtf8(ControlName(caption))).arg(i), QString(),
                               place(i), layout::FontSmall, true);
        Fill(label, colour::PrisonerCaption);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        controls_.Register(caption, label, i);
    }
    auto* note = AddLabel(QString(), QString(), extraPlace, layout::FontSmall);
    controls_.Register(extra, note);
    Fill(note, Qt::transparent, QColor(200, 0, 0));
    // Fill turned auto-fill on, so it is switched off again here. That way the note paints only
    // its red text and leaves whatever lies behind it visible.
    note->setAutoFillBackground(false);
}

void WindowLayout::BuildTitleArea() {
    using namespace layout;
    // The slogan, trademark mark and lost-prisoner heading are not registered with the control
    // map. They are reached only through their object names.
    auto* slogan = AddLabel(QStringLiteral("Slogan"), SloganText(), Slogan, FontSlogan);
    slogan->setAlignment(Qt::AlignCenter);
    QFont sf = slogan->font();
    sf.setItalic(true);
    slogan->setFont(sf);
    AddLabel(QStringLiteral("TrademarkMark"), QStringLiteral("TM"), TrademarkMark, FontSmall)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddButton(Control::OrderButton, QStringLiteral("How to Order a Real Set"), OrderButton);
    // The lost-prisoner row.
    AddLabel(QStringLiteral("LostPrisonersHeading"), QStringLiteral("Your pieces captured by opponent."),
             LostPrisonersHeading, FontNormal)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    AddPrisonerCaptions(Control::LostPrisonerCaption, layout::LostCaption, Control::LostExtraCaptures,
                        LostExtraCaptures);
}

void WindowLayout::BuildCommentsAndBooth() {
    using namespace layout;
    auto* comments = new QPlainTextEdit(surface_);
    // A game file dropped on the comments opens, as anywhere else on the window.
    comments->setAcceptDrops(false);
    // The comments box keeps keyboard focus for its own cursor. Its scroll bar is always shown, so
    // the text width does not jump as lines are added.
    controls_.Register(Control::CommentsBox, comments);
    comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Place(comments, CommentsBox, FontNormal);
    AddButton(Control::RefreshButton, QStringLiteral("Refresh Screen"), RefreshButton);

    // Info booth.
    auto* booth =
        new ClickLabel(QStringLiteral("Info Booth: Click here or drag pieces here for information."), surface_);
    controls_.Register(Control::InfoBooth, booth);
    Fill(booth, colour::InfoBooth);
    booth->setWordWrap(true);
    booth->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    booth->setMargin(4);
    booth->setCursor(Qt::PointingHandCursor);
    // The booth and its question mark are both ClickLabels placed bold. They are registered
    // separately, so each can receive its own click handler.
    Place(booth, InfoBooth, FontNormal, true);
    auto* question = new ClickLabel(QStringLiteral("?"), surface_);
    controls_.Register(Control::BoothQuestionMark, question);
    Fill(question, colour::InfoBooth, QColor(255, 255, 255));
    question->setAlignment(Qt::AlignCenter);
    question->setCursor(Qt::PointingHandCursor);
    Place(question, BoothQuestionMark, FontQuestion, true);
}

// The tender box with its buttons, and the held-prisoner row under it.
void WindowLayout::BuildTenderBox() {
    using namespace layout;
    // The frame and its text label share the TenderBox rectangle. The label, made second, lies on
    // top and centres its wrapped text inside the frame.
    auto* tender = new QFrame(surface_);
    tender->setObjectName(QStringLiteral("TenderBox"));
    Fill(tender, colour::TenderBox);
    tender->setFrameShape(QFrame::Box);
    Place(tender, TenderBox, FontNormal);
    auto* tenderText = AddLabel(QStringLiteral("TenderBoxText"), QStringLiteral("Drag Prisoners here to exchange."),
                                TenderBox, FontNormal);
    tenderText->setWordWrap(true);
    tenderText->setAlignment(Qt::AlignCenter);
    tenderText->setMargin(3);
    AddButton(Control::ExchangeButton, QStringLiteral("Exchange"), ExchangeButton);
    AddButton(Control::ExchangeCancelButton, QStringLiteral("Cancel"), ExchangeCancelButton);
    AddButton(Control::ExchangeRefuseButton, QStringLiteral("Refuse"), ExchangeRefuseButton);
    AddPrisonerCaptions(Control::HeldPrisonerCaption, layout::HeldCaption, Control::HeldExtraCaptures,
                        HeldExtraCaptures);
}

void WindowLayout::BuildPromptAndRowButtons() {
    using namespace layout;
    // The prompt is read-only and never takes focus, so keys pressed while it is shown still reach
    // the window's shortcuts.
    auto* prompt = new QPlainTextEdit(surface_);
    controls_.Register(Control::PromptPane, prompt);
    prompt->setReadOnly(true);
    prompt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    prompt->setFocusPolicy(Qt::NoFocus);
    Fill(prompt, Qt::white);
    Place(prompt, PromptPane, FontNormal);

    // Navigation row.
    AddButton(Control::FirstRowButton, QStringLiteral("|<<"), FirstRowButton);
    AddButton(Control::BackwardButton, QStringLiteral("Backward"), BackwardButton);
    // The row box starts at "0". It is read-only and never takes focus, so Left and Right stay
    // free for the step keys below.
    auto* rowBox = new QLineEdit(surface_);
    controls_.Register(Control::ShownRowBox, rowBox);
    rowBox->setReadOnly(true);
    rowBox->setAlignment(Qt::AlignCenter);
    rowBox->setFocusPolicy(Qt::NoFocus);
    rowBox->setText(QStringLiteral("0"));
    Fill(rowBox, colour::RowBox);
    Place(rowBox, ShownRowBox, FontNormal);
    AddButton(Control::ForwardButton, QStringLiteral("Forward"), ForwardButton);
    AddButton(Control::LastRowButton, QStringLiteral(">>|"), LastRowButton);
    // The arrow keys, Home and End step through the game as these buttons
    // do, whenever no text box keeps them for its cursor.
    controls_.AddKeys(Control::FirstRowButton, QKeySequence(Qt::Key_Home));
    controls_.AddKeys(Control::BackwardButton, QKeySequence(Qt::Key_Left));
    controls_.AddKeys(Control::ForwardButton, QKeySequence(Qt::Key_Right));
    controls_.AddKeys(Control::LastRowButton, QKeySequence(Qt::Key_End));
}

// The game's name and type, the computer's button in its progress box,
// Resign, and the maker's address and copyright line.
void WindowLayout::BuildGameBox() {
    using namespace layout;
    // The name and type labels have empty object names. They are reached only through the control
    // map.
    auto* name = AddLabel(QString(), QString(), GameNameLabel, FontNormal);
    controls_.Register(Control::GameNameLabel, name);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* type = AddLabel(QString(), QString(), GameTypeLabel, FontNormal);
    controls_.Register(Control::GameTypeLabel, type);
    type->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The Computer Move button is made after the progress box and shares its area, so the button
    // lies over the bar.
    auto* progress = new ProgressBox(surface_);
    controls_.Register(Control::ComputerProgress, progress);
    Place(progress, ComputerProgress, FontNormal);
    AddButton(Control::ComputerMoveButton, QStringLiteral("Computer Move"), ComputerMoveButton);
    AddButton(Control::ResignButton, QStringLiteral("Resign"), ResignButton);
    auto* web = AddLabel(QStringLiteral("WebAddress"), WebAddressText(), WebAddress, FontSmall);
    web->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    web->setWordWrap(true);
    AddLabel(QStringLiteral("CopyrightLine"), CopyrightText(), CopyrightLine, FontSmall)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

namespace {

// The keys of a menu item: the desktop's own for its standard action, or
// `fallback` where the desktop defines none; none for UnknownKey.
QList<QKeySequence> MenuKeys(QKeySequence::StandardKey standard, const QKeySequence& fallback) {
    if (standard == QKeySequence::UnknownKey) return {};
    // Some desktops bind nothing to a standard action. In that case the item gets its fallback, so
    // for example Save Game As still answers Ctrl+Shift+S.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (keys.isEmpty()) keys << fallback;
    return keys;
}

}  // namespace

void WindowLayout::BuildMenus(QMenuBar* menus) {
    // Items that give no standard key keep UnknownKey and so get no shortcut at all.
    struct Item {
        Control control;
        const char* caption;
        // The desktop's keys for the item's standard action, or `fallback`
        // where the desktop has none for it.
        QKeySequence::StandardKey keys = QKeySequence::UnknownKey;
        QKeySequence fallback = {};
    };
    // The counter is compared before it is incremented, so the separator goes above the item at
    // index separatorBefore. With 5, the File menu's separator falls between Send by E-mail and
    // Exit. With -1 no index matches, so no separator is added.
    auto addMenu = [this, menus](const char* title, std::initializer_list<Item> items, int separatorBefore) {
        QMenu* menu = menus->addMenu(QString::fromUtf8(title));
        int n = 0;
        for (const Item& item : items) {
            if (n++ == separatorBefore) menu->addSeparator();
            QAction* a = menu->addAction(QString::fromUtf8(item.caption));
            // A disabled item's keys do nothing either: they trigger the item itself.
            a->setShortcuts(MenuKeys(item.keys, item.fallback));
            // The action is registered under the item's control, so the play layer enables it and
            // reacts to it through the map, just as with buttons.
            controls_.Register(item.control, a);
        }
        return menu;
    };
    // Send by E-mail has no standard action, so it gets no shortcut.
    addMenu("&File",
            {{Control::StartNewGameItem, "S&tart New Game", QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
             {Control::LoadGameItem, "&Load Game", QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
             {Control::SaveGameItem, "&Save Game", QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
             {Control::SaveGameAsItem, "Save Game &As", QKeySequence::SaveAs,
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
             {Control::SendByEmailItem, "Send by &E-mail\u2026"},
             {Control::ExitItem, "E&xit", QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)}},
            5);
    // Copy and Paste of the record keep their menu items only: Ctrl+C and
    // Ctrl+V belong to the comments box.
    addMenu("&Edit",
            {{Control::DoMoveOverItem, "Do Move Over", QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
             {Control::CopyGameItem, "Copy Game to Clipboard"},
             {Control::PasteGameItem, "Paste Game from Clipboard"},
             {Control::RefreshScreenItem, "Refresh Screen"}},
            1);
    addMenu("&View",
            {{Control::ShowLegalMovesItem, "Show &Legal Moves"}, {Control::SuggestMoveItem, "&Suggest a Move"}}, -1);
    // Suggest a Move has no standard action, so addMenu gave it no keys. Its Ctrl+H is set
    // afterwards through the registered action.
    controls_.MenuAction(Control::SuggestMoveItem)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // Only Info has a standard action here, so F1 or the desktop's help key opens it. The other
    // help items have no keys.
    addMenu("&Help",
            {{Control::InfoItem, "&Info", QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)},
             {Control::FlippingPiecesItem, "&Flipping Pieces"},
             {Control::ExampleGameItem, "E&xample Game"},
             {Control::OrderingItem, "&Ordering a Real Set"},
             {Control::EmailGamesItem, "&How to play &Email games"},
             {Control::DevelopmentItem, "&Vortana Development"},
             {Control::AboutItem, "&About Vortana"}},
            -1);
}

}  // namespace vortana::ui
