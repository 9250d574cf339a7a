// The new-game dialog without widgets: its switching, the comma warnings, the
// checks of OK in their order and the identities it fixes.

#include <gtest/gtest.h>

#include "play/dialogs/NewGameDialogModel.h"
#include "records/Scramble.h"

namespace vortana {
namespace {

// A fresh model is a computer game with the player on Black and the password greyed out. Activate
// puts the focus on the game name with its text selected.
TEST(NewGameDialog, OpensAsAComputerGameWithThePlayerBlack) {
    NewGameDialogModel model;
    EXPECT_EQ(model.GameName(), "Human vs Computer");
    EXPECT_EQ(model.YourName(), "Human");
    EXPECT_EQ(model.Password(), "");
    EXPECT_EQ(model.Opponent(), OpponentKind::Computer);
    EXPECT_EQ(model.PlayerSide(), Side::Black);
    EXPECT_TRUE(model.SideChoiceEnabled());
    EXPECT_FALSE(model.PasswordEnabled());
    model.Activate();
    EXPECT_EQ(model.Focus(), NewGameField::GameName);
    EXPECT_TRUE(model.FocusTextSelected());
    EXPECT_FALSE(model.Closed());
}

// The level changes only while the computer is the opponent. A choice made during an e-mail game
// is ignored, and the earlier Expert carries into Choice once the computer is chosen again.
TEST(NewGameDialog, TheLevelIsChosenForAGameAgainstTheComputerOnly) {
    NewGameDialogModel model;
    EXPECT_EQ(model.Level(), ComputerLevel::Beginner);
    EXPECT_TRUE(model.LevelChoiceEnabled());
    model.ChooseLevel(ComputerLevel::Expert);
    model.ChooseEmail();
    EXPECT_FALSE(model.LevelChoiceEnabled());
    model.ChooseLevel(ComputerLevel::Intermediate);  // the group is greyed out
    EXPECT_EQ(model.Level(), ComputerLevel::Expert);
    model.ChooseComputer();
    ASSERT_TRUE(model.Ok().Accepted);
    EXPECT_EQ(model.Choice().Type, GameType::Computer);
    EXPECT_EQ(model.Choice().Level, ComputerLevel::Expert);
}

// Choosing e-mail swaps in the e-mail default names, forces Black and locks the side frame.
// Choosing the computer restores the computer defaults, empties the password and unlocks the side.
TEST(NewGameDialog, EmailLocksBlackAndComputerClearsThePassword) {
    NewGameDialogModel model;
    model.ChooseSide(Side::White);
    model.ChooseEmail();
    EXPECT_EQ(model.GameName(), "Email Player1 vs Player2");
    EXPECT_EQ(model.YourName(), "Email Black");
    EXPECT_EQ(model.PlayerSide(), Side::Black);  // was White
    EXPECT_FALSE(model.SideChoiceEnabled());
    EXPECT_TRUE(model.PasswordEnabled());
    EXPECT_EQ(model.Focus(), NewGameField::GameName);
    EXPECT_TRUE(model.FocusTextSelected());
    model.ChooseSide(Side::White);  // the locked frame takes no click
    EXPECT_EQ(model.PlayerSide(), Side::Black);

    model.EditPassword("secret");
    model.ChooseComputer();
    EXPECT_EQ(model.GameName(), "Human vs Computer");
    EXPECT_EQ(model.YourName(), "Human");
    EXPECT_EQ(model.Password(), "");
    EXPECT_FALSE(model.PasswordEnabled());
    EXPECT_TRUE(model.SideChoiceEnabled());
    model.ChooseSide(Side::White);
    EXPECT_EQ(model.PlayerSide(), Side::White);
}

TEST(NewGameDialog, ACommaWarnsAtEveryEditWhileItStays) {
    NewGameDialogModel model;
    model.ChooseEmail();
    struct Case {
        // Each edit returns the warning text, or nullopt when there is no comma, so one loop
        // covers all three fields.
        std::optional<std::string> (NewGameDialogModel::*edit)(std::string);
        const char* message;
    };
    const Case cases[] = {
        {&NewGameDialogModel::EditGameName, "Commas (,) are not allowed in game names."},
        {&NewGameDialogModel::EditYourName, "Commas (,) are not allowed in player names."},
        {&NewGameDialogModel::EditPassword, "Commas (,) are not allowed in passwords."},
    };
    for (const Case& c : cases) {
        // The warning follows the current text, not the change: it appears on the first comma,
        // repeats while any comma remains, and stops once none is left.
        EXPECT_EQ((model.*c.edit)("a"), std::nullopt) << c.message;
        EXPECT_EQ((model.*c.edit)("a,"), std::string(c.message));
        EXPECT_EQ((model.*c.edit)("a,b"), std::string(c.message));  // again while the comma stays
        EXPECT_EQ((model.*c.edit)("ab"), std::nullopt) << c.message;
    }
    // The text is kept as typed.
    model.EditGameName("x,y");
    EXPECT_EQ(model.GameName(), "x,y");
}

// Ok refuses on the first failing check, returns that check's message and moves the focus to the
// offending field, leaving the dialog open. Commas come first, in field order, then an empty
// player name, then an e-mail game's empty password, then record markers and line breaks.
TEST(NewGameDialog, OkChecksInTheirOrder) {
    struct Case {
        const char* name;
        std::string gameName, yourName, password;
        bool email;
        std::string message;
        NewGameField focus;
    };
    const Case cases[] = {
        {"comma everywhere: the game name first", "a,b", "c,d", "e,f", true,
         "Commas (,) are not allowed in game names.", NewGameField::GameName},
        {"then the player name", "ab", "c,d", "e,f", true, "Commas (,) are not allowed in player names.",
         NewGameField::YourName},
        {"then the password", "ab", "cd", "e,f", true, "Commas (,) are not allowed in passwords.",
         NewGameField::Password},
        {"an empty name before an empty password", "ab", "", "", true, "There must be a player name.",
         NewGameField::YourName},
        {"an e-mail game needs a password", "ab", "cd", "", true, "Email type game must have a password.",
         NewGameField::Password},
        {"a computer game needs a name", "ab", "", "", false, "There must be a player name.", NewGameField::YourName},
        // Names that could not travel in a record, after the commas.
        {"a record marker in the game name", "My beginvortgm game", "cd", "p", true,
         "Game names may not contain \"beginvortgm\" (in any case): it marks a part of the game record.  Please "
         "choose another name.",
         NewGameField::GameName},
        {"a record marker in any case in the player name", "ab", "ENDVORTGM", "p", true,
         "Player names may not contain \"endvortgm\" (in any case): it marks a part of the game record.  Please "
         "choose another name.",
         NewGameField::YourName},
        {"a line break in the game name", "a\nb", "cd", "", false, "Game names may not contain line breaks.",
         NewGameField::GameName},
        {"a line break in the player name", "ab", "c\rd", "", false, "Player names may not contain line breaks.",
         NewGameField::YourName},
    };
    // A fresh model for each case keeps one case's fields and focus from reaching the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGameDialogModel model;
        // Cases without e-mail also show that a computer game never asks for a password, even when
        // it is empty.
        if (c.email) model.ChooseEmail();
        model.EditGameName(c.gameName);
        model.EditYourName(c.yourName);
        model.EditPassword(c.password);
        const NewGameOk ok = model.Ok();
        EXPECT_FALSE(ok.Accepted);
        EXPECT_EQ(ok.Message, c.message);
        EXPECT_EQ(ok.Focus, c.focus);
        EXPECT_EQ(model.Focus(), c.focus);
        EXPECT_FALSE(model.Closed());
    }
}

// An accepted e-mail game closes the dialog and echoes the password as typed. The player is Black,
// and only Black's password is stored scrambled, with the game name as the second argument.
TEST(NewGameDialog, EmailGameIdentitiesAndThePasswordShownBack) {
    NewGameDialogModel model;
    model.ChooseEmail();
    model.EditGameName("Tuesday game");
    model.EditYourName("Ann");
    model.EditPassword("Hidden1");
    const NewGameOk ok = model.Ok();
    ASSERT_TRUE(ok.Accepted);
    EXPECT_EQ(ok.Message, "This is your game password:  \"Hidden1\"  You will need it later to open this game.");
    EXPECT_TRUE(model.Closed());
    const NewGameChoice& choice = model.Choice();
    EXPECT_EQ(choice.GameName, "Tuesday game");
    EXPECT_EQ(choice.Type, GameType::Email);
    EXPECT_EQ(choice.LocalSide, Side::Black);
    // White's slot keeps its placeholder name.
    EXPECT_EQ(choice.Identities.WhiteName, "Undefined");
    EXPECT_EQ(choice.Identities.WhitePassword, "Kfoum");  // kept as it is
    EXPECT_EQ(choice.Identities.BlackName, "Ann");
    EXPECT_EQ(choice.Identities.BlackPassword, ScrambleText("Hidden1", "Tuesday game"));
    EXPECT_NE(choice.Identities.BlackPassword, "Hidden1");
}

// In a computer game, acceptance carries an empty message. The player's name and "Computer" trade
// places with the chosen side. One password is the game name scrambled with itself, and the other
// is a fixed string scrambled with the game name.
TEST(NewGameDialog, ComputerGameIdentitiesForEitherSide) {
    for (Side side : {Side::White, Side::Black}) {
        NewGameDialogModel model;
        model.EditGameName("Lunch");
        model.EditYourName("Bob");
        model.ChooseSide(side);
        const NewGameOk ok = model.Ok();
        ASSERT_TRUE(ok.Accepted);
        EXPECT_EQ(ok.Message, "");
        const NewGameChoice& c = model.Choice();
        EXPECT_EQ(c.Type, GameType::Computer);
        EXPECT_EQ(c.LocalSide, side);
        const PlayerIdentities expected =
            side == Side::White
                ? PlayerIdentities{"Bob", "Computer", ScrambleText("tkevo", "Lunch"), ScrambleText("Lunch", "Lunch")}
                : PlayerIdentities{"Computer", "Bob", ScrambleText("Lunch", "Lunch"), ScrambleText("JRulo", "Lunch")};
        EXPECT_EQ(c.Identities, expected);
    }
}

// Cancel closes the dialog without accepting it.
TEST(NewGameDialog, CancelFixesNothing) {
    NewGameDialogModel model;
    model.ChooseEmail();
    model.EditPassword("x");
    model.Cancel();
    EXPECT_TRUE(model.Closed());
    EXPECT_FALSE(model.Accepted());
    // Nothing after closing changes the outcome.
    EXPECT_FALSE(model.Ok().Accepted);
    EXPECT_FALSE(model.Accepted());
}

}  // namespace
}  // namespace vortana
