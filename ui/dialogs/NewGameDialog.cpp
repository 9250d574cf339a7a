/*
 * Runs the "Create New Game" form over a NewGameDialogModel. The constructor builds the widgets
 * and layouts, ConnectControls sends each edit and choice to the model, and Refresh copies the
 * model's state back into the boxes and options. Refresh blocks signals where needed so that its
 * own changes are not sent back to the model. ApplyFocus puts the caret in whichever box the model
 * names. OK asks the model for a verdict and closes the dialog only when the model reports it
 * accepted, while Cancel and closing the window both cancel the model.
 */
#include "ui/dialogs/NewGameDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/LogoPicture.h"

namespace vortana::ui {

namespace T = NewGameDialogText;

namespace {

// Converts a UTF-8 caption from the text table into a QString.
QString Text(const char* text) { return QString::fromUtf8(text); }

// Creates a radio button with an object name; the parent owns it, so Qt deletes it together with
// the frame.
QRadioButton* Option(const char* caption, const char* name, QWidget* parent) {
    auto* option = new QRadioButton(Text(caption), parent);
    option->setObjectName(QString::fromUtf8(name));
    return option;
}

// Creates a titled group box with an object name, owned by `parent`.
QGroupBox* Frame(const char* caption, const char* name, QWidget* parent) {
    auto* frame = new QGroupBox(Text(caption), parent);
    frame->setObjectName(QString::fromUtf8(name));
    return frame;
}

}  // namespace

// The steps run in this order: create the widgets, connect them, then fill them from the model, so
// the first Refresh already finds every pointer set.
NewGameDialog::NewGameDialog(NewGameDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    SetUpGameWindow(*this, QStringLiteral("NewGameDialog"), Text(T::Title));

    auto* logo = new LogoPicture(this);
    auto* nameLabel = new QLabel(Text(T::GameNameLabel), this);
    gameName_ = new QLineEdit(this);
    gameName_->setObjectName(QStringLiteral("GameNameBox"));
    nameLabel->setBuddy(gameName_);

    // Built in the order the Tab key walks them.
    QGroupBox* player = BuildPlayerFrame();
    QGroupBox* opponent = BuildOpponentFrame();
    QGroupBox* level = BuildLevelFrame();
    QGroupBox* side = BuildSideFrame();
    auto* ok = new QPushButton(Text(T::Ok), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    // OK is the default button, so Enter accepts; Cancel never becomes the default, even when it
    // has focus.
    ok->setDefault(true);
    auto* cancel = new QPushButton(Text(T::Cancel), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addStretch();
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(gameName_, 1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(opponent);
    frames->addWidget(level);
    frames->addWidget(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Giving `this` to this layout makes it the dialog's layout; the inner layouts and frames are
    // reparented when they are added to it.
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(nameRow);
    column->addWidget(player);
    column->addLayout(frames);
    column->addLayout(buttons);

    ConnectControls();
    connect(ok, &QPushButton::clicked, this, [this] { OnOk(); });
    // Goes through the overridden reject(), so the model is cancelled as well.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    Refresh();
}

QGroupBox* NewGameDialog::BuildPlayerFrame() {
    QGroupBox* player = Frame(T::PlayerFrame, "PlayerFrame", this);
    yourName_ = new QLineEdit(player);
    yourName_->setObjectName(QStringLiteral("YourNameBox"));
    password_ = new QLineEdit(player);
    password_->setObjectName(QStringLiteral("PasswordBox"));
    password_->setEchoMode(QLineEdit::Password);
    auto* playerGrid = new QGridLayout(player);
    playerGrid->addWidget(new QLabel(Text(T::YourNameLabel), player), 0, 0);
    playerGrid->addWidget(yourName_, 0, 1);
    playerGrid->addWidget(new QLabel(Text(T::PasswordLabel), player), 1, 0);
    playerGrid->addWidget(password_, 1, 1);
    return player;
}

QGroupBox* NewGameDialog::BuildOpponentFrame() {
    QGroupBox* opponent = Frame(T::OpponentFrame, "OpponentFrame", this);
    computer_ = Option(T::Computer, "ComputerOption", opponent);
    email_ = Option(T::Email, "EmailOption", opponent);
    auto* opponentColumn = new QVBoxLayout(opponent);
    opponentColumn->addWidget(computer_);
    opponentColumn->addWidget(email_);
    return opponent;
}

// The computer's level, for a game against the computer (switched off for an e-mail game).
QGroupBox* NewGameDialog::BuildLevelFrame() {
    levelFrame_ = Frame(T::LevelFrame, "LevelFrame", this);
    auto* levelColumn = new QVBoxLayout(levelFrame_);
    const std::array<std::pair<const char*, const char*>, 3> options{std::pair{T::Beginner, "BeginnerOption"},
                                                                     std::pair{T::Intermediate, "IntermediateOption"},
                                                                     std::pair{T::Expert, "ExpertOption"}};
    // Index i becomes ComputerLevel(i) in ConnectControls and Refresh, so the order here must
    // follow that enum: Beginner 0, Intermediate 1, Expert 2.
    for (std::size_t i = 0; i < options.size(); ++i) {
        levels_[i] = Option(options[i].first, options[i].second, levelFrame_);
        levelColumn->addWidget(levels_[i]);
    }
    return levelFrame_;
}

QGroupBox* NewGameDialog::BuildSideFrame() {
    sideFrame_ = Frame(T::SideFrame, "SideFrame", this);
    black_ = Option(T::Black, "BlackOption", sideFrame_);
    white_ = Option(T::White, "WhiteOption", sideFrame_);
    auto* sideColumn = new QVBoxLayout(sideFrame_);
    sideColumn->addWidget(black_);
    sideColumn->addWidget(white_);
    return sideFrame_;
}

// Each edit and click goes to the model; what it changes is shown at once.
void NewGameDialog::ConnectControls() {
    // textEdited fires only on the user's typing, never on setText, so the text that Refresh
    // writes back is not edited into the model a second time.
    connect(gameName_, &QLineEdit::textEdited, this, [this](const QString& t) { Edited(gameName_, t.toStdString()); });
    connect(yourName_, &QLineEdit::textEdited, this, [this](const QString& t) { Edited(yourName_, t.toStdString()); });
    connect(password_, &QLineEdit::textEdited, this, [this](const QString& t) { Edited(password_, t.toStdString()); });
    // Switching options toggles both buttons; the `false` half is ignored, so the model hears each
    // choice only once.
    connect(email_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        // Choosing a kind of opponent can enable or disable the password box and the level and
        // side frames, so the whole form is refreshed and the focus is moved again.
        RunHandler(this, [&] { model_.ChooseEmail(); });
        Refresh();
        ApplyFocus();
    });
    connect(computer_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        RunHandler(this, [&] { model_.ChooseComputer(); });
        Refresh();
        ApplyFocus();
    });
    // Levels and sides use `clicked`, which setChecked never emits, so Refresh can set these
    // buttons without blocking them.
    for (std::size_t i = 0; i < levels_.size(); ++i)
        connect(levels_[i], &QRadioButton::clicked, this,
                [this, i] { model_.ChooseLevel(static_cast<ComputerLevel>(i)); });
    connect(black_, &QRadioButton::clicked, this, [this] { model_.ChooseSide(Side::Black); });
    connect(white_, &QRadioButton::clicked, this, [this] { model_.ChooseSide(Side::White); });
}

QLineEdit* NewGameDialog::BoxOf(NewGameField field) const {
    switch (field) {
    case NewGameField::GameName: return gameName_;
    case NewGameField::YourName: return yourName_;
    case NewGameField::Password: return password_;
    }
    // Only reached for a value outside the enum; it falls back to the game-name box.
    return gameName_;
}

void NewGameDialog::Refresh() {
    // Blocks the three boxes and the two opponent options, because these are the only signals
    // setText and setChecked can set off here.
    const QSignalBlocker b1(gameName_), b2(yourName_), b3(password_), b4(computer_), b5(email_);
    // Writes only when the text differs, since setText would move the caret to the end in the
    // middle of the user's typing.
    if (gameName_->text().toStdString() != model_.GameName())
        gameName_->setText(QString::fromStdString(model_.GameName()));
    if (yourName_->text().toStdString() != model_.YourName())
        yourName_->setText(QString::fromStdString(model_.YourName()));
    if (password_->text().toStdString() != model_.Password())
        password_->setText(QString::fromStdString(model_.Password()));
    password_->setEnabled(model_.PasswordEnabled());
    computer_->setChecked(model_.Opponent() == OpponentKind::Computer);
    email_->setChecked(model_.Opponent() == OpponentKind::Email);
    sideFrame_->setEnabled(model_.SideChoiceEnabled());
    levelFrame_->setEnabled(model_.LevelChoiceEnabled());
    for (std::size_t i = 0; i < levels_.size(); ++i)
        levels_[i]->setChecked(model_.Level() == static_cast<ComputerLevel>(i));
    black_->setChecked(model_.PlayerSide() == Side::Black);
    white_->setChecked(model_.PlayerSide() == Side::White);
}

// The model decides both which box gets the focus and whether its text starts out selected.
void NewGameDialog::ApplyFocus() { GiveFocus(BoxOf(model_.Focus()), model_.FocusTextSelected()); }

void NewGameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The model is activated only after the base class has shown the window, so the focus it
    // chooses can be given to a visible box.
    model_.Activate();
    ApplyFocus();
}

// One handler serves all three boxes: the box pointer picks the model method, and any warning is
// shown after RunHandler returns.
void NewGameDialog::Edited(QLineEdit* box, const std::string& text) {
    std::optional<std::string> warning;
    RunHandler(this, [&] {
        if (box == gameName_) warning = model_.EditGameName(text);
        if (box == yourName_) warning = model_.EditYourName(text);
        if (box == password_) warning = model_.EditPassword(text);
    });
    if (warning) ShowOkMessage(this, *warning);
}

void NewGameDialog::OnOk() {
    NewGameOk outcome;
    RunHandler(this, [&] { outcome = model_.Ok(); });
    // The model's message comes first, even when the same OK then closes the dialog.
    if (!outcome.Message.empty()) ShowOkMessage(this, outcome.Message);
    if (model_.Accepted()) {
        accept();
        return;
    }
    // On refusal the focus goes to the box the model blames, if it names one.
    if (outcome.Focus) BoxOf(*outcome.Focus)->setFocus(Qt::OtherFocusReason);
}

void NewGameDialog::reject() {
    // The model is told before the dialog closes, whether through the Cancel button, Escape or the
    // title bar.
    model_.Cancel();
    QDialog::reject();
}

void RunNewGameDialog(QWidget* parent, NewGameDialogModel& model) { RunModal<NewGameDialog>(parent, model); }

}  // namespace vortana::ui
