// The player-identification dialog without widgets: the OK logic in its
// order, the focus it moves, White joining a new e-mail game, and review
// games asking only for a side.

#include <gtest/gtest.h>

#include "play/dialogs/PlayerInfoDialogModel.h"
#include "records/Scramble.h"

namespace vortana {
namespace {

// The game name is also the key for ScrambleText, so every stored password in these tests is
// scrambled with it.
constexpr const char* Name = "Friday match";

// An e-mail game in play with both names and both passwords set. The phase parameter lets the same
// game serve the joining and opening tests.
PlayerInfoGame EmailGame(GamePhase phase = GamePhase::Playing) {
    PlayerInfoGame game;
    game.GameName = Name;
    // NextHalfMove feeds the heading, so 8 shows as "Move 8".
    game.NextHalfMove = 8;
    game.WhiteName = "Wendy";
    game.BlackName = "Bert";
    // Stored passwords are scrambled; the plain text is what a user types into the dialog.
    game.WhitePassword = ScrambleText("whitepw", Name);
    game.BlackPassword = ScrambleText("blackpw", Name);
    game.Type = GameType::Email;
    game.Phase = phase;
    return game;
}

// One attempt at OK: an optional side choice and the typed password.
struct Try {
    std::optional<Side> side;
    const char* password;
};

// Activate comes first, as when the dialog is shown. A side is chosen only when given; otherwise
// the model has to infer it from the password.
PlayerInfoOk Answer(PlayerInfoDialogModel& model, const Try& t) {
    model.Activate();
    if (t.side) model.ChooseSide(*t.side);
    model.EditPassword(t.password);
    return model.Ok();
}

TEST(PlayerInfoDialog, ShowsTheGameAndLocksBothNames) {
    PlayerInfoDialogModel model(EmailGame());
    EXPECT_EQ(model.Heading(), "Friday match - Move 8");
    EXPECT_EQ(model.WhiteName(), "Wendy");
    EXPECT_EQ(model.BlackName(), "Bert");
    EXPECT_FALSE(model.WhiteNameEditable());
    EXPECT_EQ(model.ChosenSide(), std::nullopt);
    // With both names fixed, Activate puts focus on the password field.
    model.Activate();
    EXPECT_EQ(model.Focus(), PlayerInfoField::Password);
    model.EditWhiteName("Mallory");  // locked
    EXPECT_EQ(model.WhiteName(), "Wendy");
}

TEST(PlayerInfoDialog, EmailOkLogicInItsOrder) {
    struct Case {
        const char* name;
        Try input;
        bool accepted;
        Side side;
        const char* message;
        std::optional<PlayerInfoField> focus;
    };
    // The checks run in this order: empty password, then a comma, then the match against the
    // stored passwords. With no side chosen, the matching password picks the side, and capitals
    // still match because scrambling lowers the case.
    const Case cases[] = {
        {"Black with his password", {Side::Black, "blackpw"}, true, Side::Black, "", std::nullopt},
        {"Black with White's password",
         {Side::Black, "whitepw"},
         false,
         Side::Black,
         "The password you have entered is not correct for that player.",
         PlayerInfoField::Password},
        {"White with her password", {Side::White, "whitepw"}, true, Side::White, "", std::nullopt},
        {"White with a wrong one",
         {Side::White, "nope"},
         false,
         Side::White,
         "The password you have entered is not correct for that player.",
         PlayerInfoField::Password},
        {"no side, White's password", {std::nullopt, "whitepw"}, true, Side::White, "", std::nullopt},
        {"no side, Black's password", {std::nullopt, "blackpw"}, true, Side::Black, "", std::nullopt},
        {"no side, typed in capitals", {std::nullopt, "BLACKPW"}, true, Side::Black, "", std::nullopt},
        {"no side, nobody's password",
         {std::nullopt, "guess"},
         false,
         Side::Black,
         "You have not entered a valid password.",
         PlayerInfoField::Password},
        {"an empty password",
         {Side::Black, ""},
         false,
         Side::Black,
         "Incomplete email games must have a password for each player.",
         PlayerInfoField::Password},
        {"a comma in the password",
         {Side::Black, "black,pw"},
         false,
         Side::Black,
         "Commas (,) are not allowed in passwords.",
         PlayerInfoField::Password},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoDialogModel model(EmailGame());
        const PlayerInfoOk ok = Answer(model, c.input);
        // The side column is checked only for accepted cases; a refused OK leaves the dialog open
        // with focus back on the password.
        EXPECT_EQ(ok.Accepted, c.accepted);
        EXPECT_EQ(ok.Message, c.message);
        EXPECT_EQ(ok.Focus, c.focus);
        EXPECT_EQ(model.Closed(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(model.Identification().LocalSide, c.side);
            // WhiteJoined stays false when White has already joined the game.
            EXPECT_FALSE(model.Identification().WhiteJoined);
        }
    }
}

TEST(PlayerInfoDialog, EqualPasswordsNeedASide) {
    PlayerInfoGame game = EmailGame();
    // With both stored passwords equal, the typed one cannot tell the sides apart, so OK asks for
    // a side and accepts once one is chosen.
    game.BlackPassword = game.WhitePassword;
    PlayerInfoDialogModel model(game);
    EXPECT_EQ(Answer(model, {std::nullopt, "whitepw"}).Message, "Please select White or Black player");
    EXPECT_FALSE(model.Closed());
    model.ChooseSide(Side::Black);
    // The password typed earlier is still in the field, so a bare Ok after ChooseSide succeeds.
    EXPECT_TRUE(model.Ok().Accepted);
    EXPECT_EQ(model.Identification().LocalSide, Side::Black);
}

TEST(PlayerInfoDialog, WhiteJoinsANewEmailGame) {
    // In the BlackOpened phase with White still named "Undefined", White is the joining player.
    // The name is editable, White is preselected, and the name field gets focus with its text
    // selected.
    PlayerInfoGame game = EmailGame(GamePhase::BlackOpened);
    game.NextHalfMove = 2;
    game.WhiteName = "Undefined";
    game.WhitePassword = "Kfoum";
    PlayerInfoDialogModel model(game);
    model.Activate();
    EXPECT_TRUE(model.WhiteNameEditable());
    EXPECT_EQ(model.ChosenSide(), Side::White);
    EXPECT_EQ(model.Focus(), PlayerInfoField::WhiteName);
    EXPECT_TRUE(model.FocusTextSelected());

    // A name is needed, and no comma in it.
    model.EditWhiteName("");
    // A valid password is typed so that only the empty name can fail.
    model.EditPassword("mine");
    PlayerInfoOk ok = model.Ok();
    EXPECT_EQ(ok.Message, "There must be a player name for White.");
    EXPECT_EQ(ok.Focus, PlayerInfoField::WhiteName);
    model.EditWhiteName("Wen,dy");
    EXPECT_EQ(model.Ok().Message, "Commas (,) are not allowed in player names.");

    model.EditWhiteName("Wendy");
    // Enter in the name field moves on to the password, and Enter in the password field runs the
    // same checks as OK.
    model.EnterInWhiteName();
    EXPECT_EQ(model.Focus(), PlayerInfoField::Password);
    ok = model.EnterInPassword();
    ASSERT_TRUE(ok.Accepted);
    // The accepted message repeats the plain password, while the identification keeps it scrambled
    // with the game name.
    EXPECT_EQ(ok.Message, "This is your game password:  \"mine\"  You will need it later to open this game.");
    const PlayerIdentification& who = model.Identification();
    EXPECT_EQ(who.LocalSide, Side::White);
    EXPECT_TRUE(who.WhiteJoined);
    EXPECT_EQ(who.WhiteName, "Wendy");
    EXPECT_EQ(who.WhitePassword, ScrambleText("mine", Name));
}

// White joining may not take Black's password (after which the two could no
// longer be told apart), nor a name that could not travel in a record.
TEST(PlayerInfoDialog, WhiteJoinsWithAPasswordAndANameOfHisOwn) {
    PlayerInfoGame game = EmailGame(GamePhase::BlackOpened);
    game.WhiteName = "Undefined";
    game.WhitePassword = "Kfoum";
    PlayerInfoDialogModel model(game);
    model.Activate();
    model.EditWhiteName("Wendy");
    // Only spellings whose scramble equals Black's stored password are tried, so each must be
    // refused as a duplicate.
    for (const char* blacks : {"blackpw", "BLACKPW", "blackpw7"}) {
        // Scrambling lowers the case and turns everything outside A-Y into z, as for Black.
        if (ScrambleText(blacks, Name) != game.BlackPassword) continue;
        model.EditPassword(blacks);
        const PlayerInfoOk ok = model.Ok();
        EXPECT_FALSE(ok.Accepted) << blacks;
        EXPECT_EQ(ok.Message, "White's password must differ from Black's.  Please choose another password.");
        EXPECT_EQ(ok.Focus, PlayerInfoField::Password);
    }
    model.EditPassword("whitepw");
    // With a valid password set, a name containing the reserved word fails and sends focus to the
    // name field.
    model.EditWhiteName("Wendy endvortcomments");
    PlayerInfoOk ok = model.Ok();
    EXPECT_EQ(ok.Focus, PlayerInfoField::WhiteName);
    // rfind at position 0 checks only that the message starts with this text.
    EXPECT_EQ(ok.Message.rfind("Player names may not contain \"endvortcomments\"", 0), 0u) << ok.Message;
    model.EditWhiteName("Wendy");
    ok = model.Ok();
    ASSERT_TRUE(ok.Accepted) << ok.Message;
    EXPECT_EQ(model.Identification().WhitePassword, ScrambleText("whitepw", Name));
}

TEST(PlayerInfoDialog, BlackChecksHisNewGameBeforeWhiteJoins) {
    PlayerInfoGame game = EmailGame(GamePhase::BlackOpened);
    game.WhitePassword = "Kfoum";
    PlayerInfoDialogModel model(game);
    model.Activate();
    // Choosing Black in a BlackOpened game lets Black open it with his own password instead of
    // White joining.
    model.ChooseSide(Side::Black);
    EXPECT_EQ(model.Focus(), PlayerInfoField::Password);
    model.EditPassword("blackpw");
    ASSERT_TRUE(model.Ok().Accepted);
    EXPECT_EQ(model.Identification().LocalSide, Side::Black);
    EXPECT_FALSE(model.Identification().WhiteJoined);
}

TEST(PlayerInfoDialog, WhiteWhileBlacksOpeningIsHalfMadeDoesNothing) {
    // In the BlackFirstPiece phase, a White attempt is neither accepted nor explained: the message
    // is empty and the dialog stays open.
    PlayerInfoDialogModel model(EmailGame(GamePhase::BlackFirstPiece));
    const PlayerInfoOk ok = Answer(model, {Side::White, "whitepw"});
    EXPECT_FALSE(ok.Accepted);
    EXPECT_EQ(ok.Message, "");
    EXPECT_FALSE(model.Closed());
}

TEST(PlayerInfoDialog, ReviewAsksOnlyForASideAndOffersOne) {
    PlayerInfoGame game = EmailGame(GamePhase::GameOver);
    game.Type = GameType::Review;
    // For a finished game the heading shows one less than NextHalfMove, so 16 becomes "15 moves".
    game.NextHalfMove = 16;
    {
        PlayerInfoDialogModel model(game);
        // A finished game has no next move: the heading gives its length.
        EXPECT_EQ(model.Heading(), "Friday match - 15 moves");
        model.Activate();
        // With no ReviewSide set, Black is offered, and the password field is disabled, so OK
        // passes with nothing typed.
        EXPECT_EQ(model.ChosenSide(), Side::Black);
        EXPECT_FALSE(model.PasswordEnabled());
        EXPECT_STREQ(model.PasswordNote(), "No password is needed to review a game.");
        ASSERT_TRUE(model.Ok().Accepted);  // OK at once, nothing typed
        EXPECT_EQ(model.Identification().LocalSide, Side::Black);
    }
    {
        game.ReviewSide = Side::White;
        PlayerInfoDialogModel model(game);
        model.Activate();
        EXPECT_EQ(model.ChosenSide(), Side::White);
        // The offered side is only a default: the user's choice wins, and the typed password plays
        // no part.
        model.ChooseSide(Side::Black);
        model.EditPassword("anything");
        ASSERT_TRUE(model.Ok().Accepted);
        EXPECT_EQ(model.Identification().LocalSide, Side::Black);
    }
    {
        // Asked before the dialog is up, with no side chosen yet.
        PlayerInfoDialogModel model(game);
        // Without Activate no side has been offered, so OK fails with the completed-game prompt.
        const PlayerInfoOk ok = model.Ok();
        EXPECT_FALSE(ok.Accepted);
        EXPECT_EQ(ok.Message, "This is a completed game.  Choose White or Black player.");
    }
    // A game in play asks for the password, and names the move that comes next.
    PlayerInfoDialogModel email(EmailGame());
    email.Activate();
    // By contrast, an e-mail game in play offers no side and keeps the password field live.
    EXPECT_TRUE(email.PasswordEnabled());
    EXPECT_STREQ(email.PasswordNote(), "");
    EXPECT_EQ(email.ChosenSide(), std::nullopt);
    EXPECT_EQ(email.Heading(), "Friday match - Move 8");
}

TEST(PlayerInfoDialog, CancelIdentifiesNobody) {
    PlayerInfoDialogModel model(EmailGame());
    model.Activate();
    model.EditPassword("blackpw");
    // Cancel closes without identifying anyone, and a later OK is not accepted.
    model.Cancel();
    EXPECT_TRUE(model.Closed());
    EXPECT_FALSE(model.Accepted());
    EXPECT_FALSE(model.Ok().Accepted);
}

}  // namespace
}  // namespace vortana
