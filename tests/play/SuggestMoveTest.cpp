// Suggest a Move and the computer's level in the game: the suggestion comes
// from what the local player can know and changes nothing of the game; the
// level chosen for a new game is kept between runs and named in the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "play/flows/FilesFlow.h"
#include "records/RecordText.h"
#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// Black's opening on square 0 (a Red on a Mute), then White's on square 2: a
// Mute on top, `hidden` under it. Black, at the screen and to move, sees only
// the Mute's blank face.
PositionArray OpeningsWithHidden(int hidden) {
    Board black;
    black.Place(21, 0, 1).Place(17, 0, 2).Mark(21, MoveOpening).Mark(17, MoveOpening);
    Board white(Settled(black));
    white.Place(hidden, 2, 1).Place(10, 2, 2).Mark(hidden, MoveOpening).Mark(10, MoveOpening);
    return Rows({black, white});
}

struct Suggested {
    std::string Prompt;
    ReachMap Squares{};
    std::array<SquareColour, SquareCount> Colours{};  // the squares as last drawn
    GameState Before;
    GameState After;
};

Suggested SuggestIn(const PositionArray& history, GameType type) {
    FakeView view;
    Game game{view, std::make_unique<SeededRandom>(11)};
    Start(game);
    Arrange(game, history, type);
    game.Context().SuggestionLimits.Nodes = 150000;
    game.Flows().Review.RefreshScreen();
    view.ClearLog();
    Suggested s;
    s.Before = game.State();
    EXPECT_TRUE(game.Run(Command::SuggestMove));
    s.After = game.State();
    s.Prompt = view.Prompt;
    if (!view.SuggestedSquares.empty()) s.Squares = view.SuggestedSquares.back();
    if (!view.Drawings.empty()) s.Colours = view.Drawings.back().Squares;
    EXPECT_TRUE(view.Messages.empty());
    return s;
}

TEST(SuggestMove, AHiddenOpponentPieceChangesNothingOfTheSuggestion) {
    for (GameType type : {GameType::Computer, GameType::Email}) {
        const Suggested reference = SuggestIn(OpeningsWithHidden(9), type);
        EXPECT_NE(reference.Prompt.find("Suggestion: "), std::string::npos) << reference.Prompt;
        EXPECT_TRUE(std::any_of(reference.Squares.begin(), reference.Squares.end(),
                                [](ReachMark m) { return m == ReachMark::Move || m == ReachMark::Capture; }));
        for (int hidden : {7, 1}) {  // a Blue, the Ace
            const Suggested s = SuggestIn(OpeningsWithHidden(hidden), type);
            EXPECT_EQ(s.Prompt, reference.Prompt) << "hidden piece " << hidden;
            EXPECT_EQ(s.Squares, reference.Squares) << "hidden piece " << hidden;
        }
    }
}

// The prompt describes the suggestion in the review's words, which name the
// colours of the squares: those colours are on the squares the suggestion
// touches, and the last half-move's colours are gone.
TEST(SuggestMove, TheColoursItsWordsNameAreOnItsSquares) {
    for (int hidden : {9, 7, 1}) {
        const Suggested s = SuggestIn(OpeningsWithHidden(hidden), GameType::Computer);
        SCOPED_TRACE(s.Prompt);
        const auto ringed = [&](int k) {
            const ReachMark m = s.Squares[static_cast<std::size_t>(k)];
            return m == ReachMark::Move || m == ReachMark::Capture;
        };
        const struct {
            const char* Words;
            SquareColour Colour;
        } named[] = {{"yellow square", SquareColour::Yellow},
                     {"green colored squares", SquareColour::Green},
                     {"red square", SquareColour::Red}};
        int described = 0;
        for (const auto& n : named) {
            if (s.Prompt.find(n.Words) == std::string::npos) continue;
            ++described;
            int shown = 0;
            for (int k = 0; k < SquareCount; ++k) {
                if (s.Colours[static_cast<std::size_t>(k)] != n.Colour) continue;
                ++shown;
                EXPECT_TRUE(ringed(k)) << "square " << k;
            }
            EXPECT_GE(shown, 1) << n.Words;
        }
        EXPECT_EQ(described, 1);
        for (int k = 0; k < SquareCount; ++k) {
            const SquareColour c = s.Colours[static_cast<std::size_t>(k)];
            if (ringed(k)) continue;
            EXPECT_TRUE(c == SquareColour::Plain || c == SquareColour::LightGreen) << "square " << k;
        }
    }
}

TEST(SuggestMove, NothingIsPlayed) {
    const Suggested s = SuggestIn(OpeningsWithHidden(9), GameType::Computer);
    EXPECT_EQ(s.After.GameHistory, s.Before.GameHistory);
    EXPECT_EQ(s.After.WorkingPosition, s.Before.WorkingPosition);
    EXPECT_EQ(s.After.Turn.SideToMove, s.Before.Turn.SideToMove);
    EXPECT_EQ(s.After.Turn.MoveNumber, s.Before.Turn.MoveNumber);
    EXPECT_TRUE(s.After.Shown.SuggestionShown);
}

TEST(SuggestMove, OnlyInTheLocalPlayersTurn) {
    FakeView view;
    Game game{view, std::make_unique<SeededRandom>(11)};
    Start(game);
    Arrange(game, HistoryEndingWith({}));
    game.State().Turn.SideToMove = Side::White;  // the computer's turn
    view.ClearLog();
    const GameState before = game.State();
    game.Run(Command::SuggestMove);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Sorry, it's not your turn."});
    EXPECT_TRUE(view.LegalSquares.empty());
    EXPECT_TRUE(game.State() == before);
}

TEST(SuggestMove, TheTintGoesWithTheNextDrawing) {
    FakeView view;
    Game game{view, std::make_unique<SeededRandom>(11)};
    Start(game);
    Arrange(game, OpeningsWithHidden(9));
    game.Context().SuggestionLimits.Nodes = 50000;
    game.Run(Command::SuggestMove);
    ASSERT_TRUE(game.State().Shown.SuggestionShown);
    view.LegalSquares.clear();
    game.Run(Command::RefreshScreen);
    EXPECT_FALSE(game.State().Shown.SuggestionShown);
    ASSERT_FALSE(view.LegalSquares.empty());
    EXPECT_EQ(view.LegalSquares.front(), ReachMap{});
}

// Suggest a Move is offered exactly in the local player's turn of a game that
// goes on; whatever else holds the game, the item is off.
class SuggestOffered : public StartedGame {
protected:
    bool Offered() { return view.IsEnabled(Control::SuggestMoveItem) == true; }
    void NewGame(bool email, Side side) {
        view.Answers.push_back(Answer::No);  // do not save the game on the board
        view.OnNewGameDialog = [email, side](NewGameDialogModel& m) {
            if (email) {
                m.ChooseEmail();
                m.EditPassword("Hidden1");
            } else {
                m.ChooseSide(side);
            }
            m.Ok();
        };
        game.Run(Command::StartNewGame);
        view.OnNewGameDialog = nullptr;
    }
    void PlayBlackOpening() {
        DragPiece(game, 21, Square(0));
        view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
        DragPiece(game, 22, Square(0));
        view.OnOnboardDialog = nullptr;
    }
};

TEST_F(SuggestOffered, InTheLocalPlayersTurnOfAGameThatGoesOn) {
    // Against the computer, playing Black: his opening, then the computer's turn, then his again.
    EXPECT_TRUE(Offered());
    PlayBlackOpening();
    ASSERT_EQ(S().Turn.SideToMove, Side::White);
    EXPECT_FALSE(Offered());
    game.Run(Command::ComputerMove);
    ASSERT_EQ(S().Turn.SideToMove, Side::Black);
    EXPECT_TRUE(Offered());

    // Playing White: the computer opens first.
    NewGame(false, Side::White);
    EXPECT_FALSE(Offered());
    game.Run(Command::ComputerMove);
    ASSERT_EQ(S().Turn.SideToMove, Side::White);
    EXPECT_TRUE(Offered());

    // By e-mail: offered for his opening; once it is made the game waits for the other side.
    NewGame(true, Side::Black);
    EXPECT_TRUE(Offered());
    PlayBlackOpening();
    ASSERT_TRUE(S().Turn.MovesLocked);
    EXPECT_FALSE(Offered());

    // A game shown for review.
    view.Answers.push_back(Answer::No);
    game.Run(Command::ExampleGame);
    ASSERT_EQ(S().Turn.Type, GameType::Review);
    EXPECT_FALSE(Offered());
}

// ---- The computer's level ----------------------------------------------------------------

// The game's computer, recording the level it was set to before each choice.
class LevelRecorder final : public ComputerChooser {
public:
    std::vector<ComputerLevel>* Levels = nullptr;
    void SetLevel(ComputerLevel level) override { level_ = level; }
    ComputerTurn Choose(const PositionArray& history, const Position& working, PositionArray& moveList,
                        RandomSource& random, const ProgressCallback& progress) override {
        Levels->push_back(level_);
        return real_.Choose(history, working, moveList, random, progress);
    }

private:
    ComputerLevel level_ = ComputerLevel::Beginner;
    ComputerPlayerChooser real_;
};

TEST(ComputerLevel, ANewGamesLevelIsKeptNamedAndPlayed) {
    struct Case {
        ComputerLevel Level;
        const char* Stored;
        const char* Caption;
    };
    for (const Case& c : {Case{ComputerLevel::Intermediate, "intermediate", "Computer Opponent (Intermediate)"},
                          Case{ComputerLevel::Expert, "expert", "Computer Opponent (Expert)"}}) {
        std::vector<ComputerLevel> levels;
        auto computer = std::make_unique<LevelRecorder>();
        computer->Levels = &levels;
        FakeView view;
        Game game{view, std::make_unique<SeededRandom>(5), std::move(computer)};
        Start(game);
        view.OnNewGameDialog = [&c](NewGameDialogModel& m) {
            m.ChooseSide(Side::White);
            m.ChooseLevel(c.Level);
            m.Ok();
        };
        game.State().Saving.GameSaved = true;
        game.Run(Command::StartNewGame);
        EXPECT_EQ(view.TextSettings[Setting::ComputerLevel], c.Stored);
        EXPECT_EQ(view.Caption(Control::GameTypeLabel), c.Caption);
        game.Run(Command::ComputerMove);  // the computer's opening
        EXPECT_EQ(levels, std::vector<ComputerLevel>{c.Level});
    }
}

// A game against the computer after Black's first half-move: White, the computer, to move.
std::string ComputerToMoveRecord() {
    FakeView view;
    Game game{view, std::make_unique<SeededRandom>(3)};
    Start(game);
    Position onboard = Settled(HistoryEndingWith({}).back());
    Place(onboard, 23, 5, 1);
    onboard[23].MoveType = MoveOnboarded;
    Arrange(game, HistoryEndingWith({onboard}));
    return WriteGameRecord(RecordOfGame(game.State()));
}

TEST(ComputerLevel, AReopenedGamePlaysAtTheLevelInTheSettings) {
    for (const auto& [stored, level] :
         {std::pair{"expert", ComputerLevel::Expert}, std::pair{"intermediate", ComputerLevel::Intermediate},
          std::pair{"grandmaster", ComputerLevel::Beginner}}) {
        std::vector<ComputerLevel> levels;
        auto computer = std::make_unique<LevelRecorder>();
        computer->Levels = &levels;
        FakeView view;
        view.TextSettings[Setting::ComputerLevel] = stored;
        Game game{view, std::make_unique<SeededRandom>(5), std::move(computer)};
        Start(game);
        EXPECT_EQ(game.State().Turn.Level, level) << stored;
        // The record does not hold the level: the reopened game plays at the settings' one.
        game.State().Saving.GameSaved = true;
        view.Clipboard = ComputerToMoveRecord();
        game.Run(Command::PasteGame);
        ASSERT_EQ(game.State().Turn.SideToMove, Side::White) << view.LastPrompt();
        EXPECT_EQ(view.Caption(Control::GameTypeLabel), std::string("Computer Opponent (") + LevelTitle(level) + ")");
        game.Run(Command::ComputerMove);
        EXPECT_EQ(levels, std::vector<ComputerLevel>{level}) << stored;
    }
}

}  // namespace
}  // namespace vortana
