// The new-game and the identification dialogs on screen: captions and
// controls, the switching the models decide shown in the widgets, the comma
// warning while typing, Enter and Tab in the identification dialog, the
// masked password boxes and Cancel from the title bar. With
// VORTANA_DIALOG_SHOTS set to a folder, pictures of both are saved there
// (new-game-dialog.png, player-info-dialog.png).

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "records/Scramble.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/dialogs/PlayerInfoDialog.h"

using namespace vortana;
using namespace vortana::ui;
using vortana::testing::AnswerNextMessageBox;
using vortana::testing::DialogButton;
using vortana::testing::LayoutProblems;
using vortana::testing::SaveDialogShot;
using vortana::testing::SeenMessage;

namespace {

// Finds a named child of type T; when none exists it logs the name before returning null, so the
// warning shows which object name no longer matches.
template <class T>
T* Child(QWidget& dialog, const char* name) {
    T* child = dialog.findChild<T*>(QString::fromUtf8(name));
    if (!child) qWarning() << "no child" << name;
    return child;
}

// Clicks an option where a player clicks it: a radio button takes the click on
// its circle and caption only, and the layout may stretch it wider than that
// (the middle of a stretched "Expert" lies in empty space).
void ClickOption(QWidget& dialog, const char* name) {
    auto* option = Child<QRadioButton>(dialog, name);
    QStyleOptionButton look;
    // initFrom copies the button's state, palette and rectangle but not its caption, which is set
    // by hand because the click rectangle the style returns depends on the text width.
    look.initFrom(option);
    look.text = option->text();
    const QRect clickable = option->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &look, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, clickable.center());
}

// Builds the stored game both identification tests use; the phase decides the move number and
// White's name and password, while Black's entries are the same in every phase.
PlayerInfoGame FridayMatch(GamePhase phase) {
    PlayerInfoGame game;
    game.GameName = "Friday match";
    // BlackOpened gets half-move 2, every other phase 12, which an open game shows as "Move 12".
    game.NextHalfMove = phase == GamePhase::BlackOpened ? 2 : 12;
    game.WhiteName = phase == GamePhase::BlackOpened ? "Undefined" : "Wendy";
    game.BlackName = "Bert";
    // Passwords are stored scrambled with the game name as second argument; in BlackOpened White's
    // entry is a literal used as it stands.
    game.WhitePassword = phase == GamePhase::BlackOpened ? "Kfoum" : ScrambleText("whitepw", "Friday match");
    game.BlackPassword = ScrambleText("blackpw", "Friday match");
    game.Phase = phase;
    return game;
}

}  // namespace

// Each slot builds a model and its dialog, shows the dialog and waits until it is exposed, then
// drives it with real clicks and keys and checks widgets and model together.
class IdentityDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void newGameDialogOpensForAComputerGame() {
        NewGameDialogModel model;
        NewGameDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Create New Game"));
        auto* name = Child<QLineEdit>(dialog, "GameNameBox");
        QCOMPARE(name->text(), QStringLiteral("Human vs Computer"));
        // The suggested name starts selected, so typing replaces it.
        QVERIFY(name->hasSelectedText());
        QCOMPARE(dialog.focusWidget(), name);
        QCOMPARE(Child<QLineEdit>(dialog, "YourNameBox")->text(), QStringLiteral("Human"));
        auto* password = Child<QLineEdit>(dialog, "PasswordBox");
        QVERIFY(!password->isEnabled());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The defaults are a computer opponent, Black and beginner level; the other levels are
        // offered but not chosen.
        QVERIFY(Child<QRadioButton>(dialog, "ComputerOption")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "BlackOption")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "BeginnerOption")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "IntermediateOption")->isEnabled());
        QVERIFY(Child<QRadioButton>(dialog, "ExpertOption")->isEnabled());
        // The click must reach the model, not only check the button.
        ClickOption(dialog, "ExpertOption");
        QCOMPARE(model.Level(), ComputerLevel::Expert);
        QVERIFY(Child<QRadioButton>(dialog, "ExpertOption")->isChecked());
        QCOMPARE(Child<QGroupBox>(dialog, "PlayerFrame")->title(), QStringLiteral("Your name and password."));
        QCOMPARE(Child<QGroupBox>(dialog, "SideFrame")->title(), QStringLiteral("You Will Play?"));
        QVERIFY(dialog.findChild<QWidget*>("Logo"));
        QCOMPARE(LayoutProblems(dialog), QStringList());
    }

    void newGameDialogSwitchesForEmailAndWarnsOfCommas() {
        NewGameDialogModel model;
        NewGameDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // White is chosen before switching to email, so the test shows email then forcing Black.
        ClickOption(dialog, "WhiteOption");
        QCOMPARE(model.PlayerSide(), Side::White);
        ClickOption(dialog, "EmailOption");
        auto* name = Child<QLineEdit>(dialog, "GameNameBox");
        // Email swaps both suggested names and selects the game name again.
        QCOMPARE(name->text(), QStringLiteral("Email Player1 vs Player2"));
        QVERIFY(name->hasSelectedText());
        QCOMPARE(Child<QLineEdit>(dialog, "YourNameBox")->text(), QStringLiteral("Email Black"));
        QVERIFY(Child<QRadioButton>(dialog, "BlackOption")->isChecked());
        QVERIFY(!Child<QGroupBox>(dialog, "SideFrame")->isEnabled());
        QVERIFY(!Child<QGroupBox>(dialog, "LevelFrame")->isEnabled());
        auto* password = Child<QLineEdit>(dialog, "PasswordBox");
        QVERIFY(password->isEnabled());
        // Tab walks the boxes from the top down.
        name->setFocus(Qt::OtherFocusReason);
        // Focus is placed on the game name first, since the Tab keys go to the dialog and move on
        // from wherever the focus is.
        QTest::keyClick(&dialog, Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), Child<QLineEdit>(dialog, "YourNameBox"));
        QTest::keyClick(&dialog, Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), password);

        // A comma typed into the password box warns at once; the text stays.
        QTest::keyClicks(password, "ab");
        SeenMessage seen;
        // The answer is armed before the comma so it meets the box the comma raises; QTRY_VERIFY
        // waits because the box may appear after the key click returns.
        AnswerNextMessageBox(seen);
        QTest::keyClicks(password, ",");
        QTRY_VERIFY(seen.Shown);
        QCOMPARE(seen.Text, QStringLiteral("Commas (,) are not allowed in passwords."));
        QCOMPARE(seen.Title, QStringLiteral("Virtual Vortana"));
        // The model keeps the comma; only the warning reacts.
        QCOMPARE(model.Password(), std::string("ab,"));
        SaveDialogShot(dialog, "new-game-dialog.png");

        // OK refuses the comma and keeps the dialog open.
        SeenMessage refused;
        AnswerNextMessageBox(refused);
        // OK checks the password again and raises the same warning, leaving the model open.
        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        QTRY_VERIFY(refused.Shown);
        QCOMPARE(refused.Text, QStringLiteral("Commas (,) are not allowed in passwords."));
        QVERIFY(dialog.isVisible());
        QVERIFY(!model.Closed());

        // Back to the computer: the password is gone.
        ClickOption(dialog, "ComputerOption");
        // Switching back to the computer clears the password box as well as disabling it.
        QCOMPARE(password->text(), QString());
        QVERIFY(!password->isEnabled());
        QVERIFY(Child<QGroupBox>(dialog, "SideFrame")->isEnabled());

        // Escape is Cancel.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(model.Closed());
        QVERIFY(!model.Accepted());
    }

    void newGameDialogAcceptsAnEmailGame() {
        NewGameDialogModel model;
        NewGameDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ClickOption(dialog, "EmailOption");
        QTest::keyClicks(Child<QLineEdit>(dialog, "PasswordBox"), "Secret");
        SeenMessage shown;
        AnswerNextMessageBox(shown);
        // A valid password brings a box that repeats it; accepted and hidden are checked only
        // after that box is answered.
        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        QTRY_VERIFY(shown.Shown);
        QCOMPARE(shown.Text,
                 QStringLiteral("This is your game password:  \"Secret\"  You will need it later to open this game."));
        QVERIFY(model.Accepted());
        QVERIFY(!dialog.isVisible());
    }

    // A game in play with both players named: both name boxes are read-only and the password box
    // takes the focus.
    void playerInfoDialogForAnOpenGame() {
        PlayerInfoDialogModel model(FridayMatch(GamePhase::Playing));
        PlayerInfoDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vortana player info."));
        QCOMPARE(Child<QLabel>(dialog, "GameNameLabel")->text(), QStringLiteral("Friday match - Move 12"));
        QVERIFY(Child<QLabel>(dialog, "Instructions")->text().startsWith("Email games are passworded"));
        QCOMPARE(Child<QLineEdit>(dialog, "WhiteNameBox")->text(), QStringLiteral("Wendy"));
        QVERIFY(!Child<QLineEdit>(dialog, "WhiteNameBox")->isEnabled());
        QVERIFY(!Child<QLineEdit>(dialog, "BlackNameBox")->isEnabled());
        // In an open game neither side starts chosen.
        QVERIFY(!Child<QRadioButton>(dialog, "WhiteOption")->isChecked());
        QVERIFY(!Child<QRadioButton>(dialog, "BlackOption")->isChecked());
        auto* password = Child<QLineEdit>(dialog, "PasswordBox");
        QCOMPARE(dialog.focusWidget(), password);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(LayoutProblems(dialog), QStringList());

        // A wrong password: the message, and the dialog stays.
        QTest::keyClicks(password, "guess");
        SeenMessage wrong;
        AnswerNextMessageBox(wrong);
        // The word typed matches neither stored password, so the check fails and the dialog stays
        // open.
        QTest::keyClick(password, Qt::Key_Tab);  // Tab in the password box is OK
        QTRY_VERIFY(wrong.Shown);
        QCOMPARE(wrong.Text, QStringLiteral("You have not entered a valid password."));
        QVERIFY(dialog.isVisible());

        // Clicking a side sends the focus back to the password.
        ClickOption(dialog, "BlackOption");
        QVERIFY(Child<QRadioButton>(dialog, "BlackOption")->isChecked());
        QCOMPARE(dialog.focusWidget(), password);
        password->clear();
        QTest::keyClicks(password, "BlackPW");
        QTest::keyClick(password, Qt::Key_Return);
        QVERIFY(model.Accepted());
        QCOMPARE(model.Identification().LocalSide, Side::Black);
        QVERIFY(!dialog.isVisible());
    }

    // A finished game opened for review at half-move 16, which the caption shows as "15 moves",
    // against "Move 12" for a game in play.
    void playerInfoDialogForAFinishedGame() {
        PlayerInfoGame game = FridayMatch(GamePhase::GameOver);
        game.Type = GameType::Review;
        game.NextHalfMove = 16;
        PlayerInfoDialogModel model(game);
        PlayerInfoDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(Child<QLabel>(dialog, "GameNameLabel")->text(), QStringLiteral("Friday match - 15 moves"));
        // A side is chosen already; no password is asked, and the dialog says why.
        auto* black = Child<QRadioButton>(dialog, "BlackOption");
        QVERIFY(black->isChecked());
        QVERIFY(!Child<QRadioButton>(dialog, "WhiteOption")->isChecked());
        // With the password box disabled, the focus starts on the chosen side.
        QCOMPARE(dialog.focusWidget(), black);
        QVERIFY(!Child<QLineEdit>(dialog, "PasswordBox")->isEnabled());
        auto* note = Child<QLabel>(dialog, "PasswordNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("No password is needed to review a game."));
        QCOMPARE(LayoutProblems(dialog), QStringList());
        // Another side, and OK: nothing more is asked.
        ClickOption(dialog, "WhiteOption");
        QVERIFY(!black->isChecked());
        QTest::mouseClick(Child<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
        QVERIFY(model.Accepted());
        QCOMPARE(model.Identification().LocalSide, Side::White);
        QVERIFY(!dialog.isVisible());

        // A game in play has no such note.
        PlayerInfoDialogModel open(FridayMatch(GamePhase::Playing));
        PlayerInfoDialog other(open);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(Child<QLabel>(other, "PasswordNote")->isHidden());
        QVERIFY(Child<QLineEdit>(other, "PasswordBox")->isEnabled());
    }

    // While only Black has the game, White's name box is open and White is chosen, with the
    // placeholder name selected.
    void playerInfoDialogWhenWhiteJoins() {
        PlayerInfoDialogModel model(FridayMatch(GamePhase::BlackOpened));
        PlayerInfoDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* white = Child<QLineEdit>(dialog, "WhiteNameBox");
        QVERIFY(white->isEnabled());
        QVERIFY(Child<QRadioButton>(dialog, "WhiteOption")->isChecked());
        QCOMPARE(dialog.focusWidget(), white);
        QCOMPARE(white->selectedText(), QStringLiteral("Undefined"));
        // The keys replace the selected "Undefined" with "Wendy".
        QTest::keyClicks(white, "Wendy");
        SaveDialogShot(dialog, "player-info-dialog.png");
        QTest::keyClick(white, Qt::Key_Return);  // on to the password, nothing else
        QCOMPARE(dialog.focusWidget(), Child<QLineEdit>(dialog, "PasswordBox"));
        QVERIFY(!model.Closed());
        // Closing by the title bar is Cancel.
        QVERIFY(dialog.close());
        QVERIFY(model.Closed());
        QVERIFY(!model.Accepted());
    }
};

QTEST_MAIN(IdentityDialogsTest)
#include "IdentityDialogsTest.moc"
