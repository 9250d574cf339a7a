/*
 * Shows a PlayerInfoDialogModel in a modal dialog. The constructor builds and lays out the
 * controls, ConnectControls forwards edits, side clicks and Enter or Tab to the model, and Refresh
 * rewrites every control's state from the model. After each model change the code calls Refresh
 * and then ApplyFocus, which puts focus where the model asks. showEvent activates the model before
 * the first on-screen Refresh. OnOk runs the model's Ok, shows any message, and accepts only when
 * the model reports it accepted; reject tells the model to cancel first.
 */
#include "ui/dialogs/PlayerInfoDialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/LogoPicture.h"

namespace vortana::ui {

namespace T = PlayerInfoDialogText;

namespace {

// Every dialog string is UTF-8 text.
QString Text(const char* text) { return QString::fromUtf8(text); }

bool IsEnterOrTab(const QEvent* event) {
    // Only key presses are examined; releases and other events go on to the base filter.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Both the main Return key and the keypad Enter count.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
}

}  // namespace

PlayerInfoDialog::PlayerInfoDialog(PlayerInfoDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    SetUpGameWindow(*this, QStringLiteral("PlayerInfoDialog"), Text(T::Title));

    auto* instructions = new QLabel(Text(T::Instructions), this);
    instructions->setObjectName(QStringLiteral("Instructions"));
    instructions->setWordWrap(true);
    instructions->setTextFormat(Qt::PlainText);
    // The heading comes from the model, so plain-text format stops it being read as rich text.
    auto* heading = new QLabel(QString::fromStdString(model_.Heading()), this);
    heading->setObjectName(QStringLiteral("GameNameLabel"));
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    whiteOption_ = new QRadioButton(Text(T::White), this);
    whiteOption_->setObjectName(QStringLiteral("WhiteOption"));
    blackOption_ = new QRadioButton(Text(T::Black), this);
    blackOption_->setObjectName(QStringLiteral("BlackOption"));
    // Both start cleared: an exclusive group could not be cleared again.
    auto* sides = new QButtonGroup(this);
    sides->setExclusive(false);
    sides->addButton(whiteOption_);
    sides->addButton(blackOption_);
    // Both names are filled from the model once, here; Refresh changes only whether the boxes can
    // be edited.
    white_ = new QLineEdit(QString::fromStdString(model_.WhiteName()), this);
    white_->setObjectName(QStringLiteral("WhiteNameBox"));
    black_ = new QLineEdit(QString::fromStdString(model_.BlackName()), this);
    black_->setObjectName(QStringLiteral("BlackNameBox"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("PasswordBox"));
    password_->setEchoMode(QLineEdit::Password);
    auto* passwordLabel = new QLabel(Text(T::PasswordLabel), this);
    // The buddy lets the label's shortcut move focus into the password box.
    passwordLabel->setBuddy(password_);
    // Refresh fills this note from the model and hides it when it is empty.
    passwordNote_ = new QLabel(Text(model_.PasswordNote()), this);
    passwordNote_->setObjectName(QStringLiteral("PasswordNote"));
    passwordNote_->setTextFormat(Qt::PlainText);
    passwordNote_->setWordWrap(true);

    auto* ok = new QPushButton(Text(T::Ok), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto* cancel = new QPushButton(Text(T::Cancel), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // With auto-default off, no button takes Enter; Enter in the name and password boxes is
    // handled by eventFilter instead.
    for (QPushButton* b : {ok, cancel}) b->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(whiteOption_, 0, 0);
    grid->addWidget(white_, 0, 1);
    grid->addWidget(blackOption_, 1, 0);
    grid->addWidget(black_, 1, 1);
    grid->addWidget(passwordLabel, 2, 0);
    grid->addWidget(password_, 2, 1);
    grid->addWidget(passwordNote_, 3, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(new LogoPicture(this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(instructions);
    column->addLayout(grid);
    column->addLayout(buttons);
    // The minimum width is about 60 average characters of the dialog's font.
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    // setChecked in Refresh does not emit clicked, so the Refresh below sends nothing back into
    // ChooseSide.
    ConnectControls();
    connect(ok, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    // The model is not yet active here; showEvent refreshes again after Activate.
    Refresh();
}

// Enter and Tab in the name and password boxes go through eventFilter; edits and clicks to the model.
void PlayerInfoDialog::ConnectControls() {
    // Only White's name box and the password box get the filter; Black's box is never enabled.
    white_->installEventFilter(this);
    password_->installEventFilter(this);
    // textEdited fires only for the user's typing, not for text set by code.
    connect(white_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.EditWhiteName(t.toStdString()); });
    connect(password_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.EditPassword(t.toStdString()); });
    // A click is a mouse release on the option.
    connect(whiteOption_, &QRadioButton::clicked, this, [this] {
        // In the non-exclusive group a click on a checked option clears it, and Refresh then sets
        // both options back to the model's chosen side.
        model_.ChooseSide(Side::White);
        Refresh();
        ApplyFocus();
    });
    connect(blackOption_, &QRadioButton::clicked, this, [this] {
        model_.ChooseSide(Side::Black);
        Refresh();
        ApplyFocus();
    });
}

void PlayerInfoDialog::Refresh() {
    // The model's WhiteNameEditable decides both read-only and enabled, so a locked box also greys
    // out.
    white_->setReadOnly(!model_.WhiteNameEditable());
    white_->setEnabled(model_.WhiteNameEditable());
    // Black's name is always shown and never editable.
    black_->setReadOnly(true);
    black_->setEnabled(false);
    whiteOption_->setChecked(model_.ChosenSide() == Side::White);
    blackOption_->setChecked(model_.ChosenSide() == Side::Black);
    password_->setEnabled(model_.PasswordEnabled());
    passwordNote_->setText(Text(model_.PasswordNote()));
    // A hidden empty note takes no room in the grid.
    passwordNote_->setVisible(!passwordNote_->text().isEmpty());
}

void PlayerInfoDialog::ApplyFocus() {
    if (!model_.PasswordEnabled()) {
        // Only a side is asked, and the chosen one has the focus.
        (model_.ChosenSide() == Side::White ? whiteOption_ : blackOption_)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Focus goes to White's name box when the model's Focus names it, and to the password box for
    // any other value.
    GiveFocus(model_.Focus() == PlayerInfoField::WhiteName ? white_ : password_, model_.FocusTextSelected());
}

void PlayerInfoDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activate runs before Refresh and ApplyFocus, so the first state shown is the activated one.
    model_.Activate();
    Refresh();
    ApplyFocus();
}

bool PlayerInfoDialog::eventFilter(QObject* watched, QEvent* event) {
    if (!IsEnterOrTab(event)) return QDialog::eventFilter(watched, event);
    // The key goes no further.
    if (watched == white_) {
        // The model decides where Enter or Tab leads from White's name, and the focus follows it.
        model_.EnterInWhiteName();
        ApplyFocus();
    } else if (watched == password_) {
        // Enter or Tab in the password box acts as OK.
        OnOk();
    }
    // Returning true consumes the key, so Tab does not also move focus along the normal chain.
    return true;
}

void PlayerInfoDialog::OnOk() {
    PlayerInfoOk outcome;
    // outcome is set only if the lambda reaches its assignment.
    RunHandler(this, [&] { outcome = model_.Ok(); });
    // The message is shown before the accepted check, so the user sees it even when the dialog
    // then closes.
    if (!outcome.Message.empty()) ShowOkMessage(this, outcome.Message);
    if (model_.Accepted()) {
        accept();
        return;
    }
    // Focus moves only when the outcome asks for it.
    if (outcome.Focus) ApplyFocus();
}

void PlayerInfoDialog::reject() {
    // The model is cancelled before the dialog closes, on every path that goes through reject.
    model_.Cancel();
    QDialog::reject();
}

void RunPlayerInfoDialog(QWidget* parent, PlayerInfoDialogModel& model) { RunModal<PlayerInfoDialog>(parent, model); }

}  // namespace vortana::ui
