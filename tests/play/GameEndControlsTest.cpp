// However a game ends, no button or menu item looks enabled whose handler
// would then do nothing: the turn's buttons are off, and every control left
// enabled answers when it is clicked.

#include <gtest/gtest.h>

#include <functional>

#include "engine/Random.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/ScriptedComputer.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// A game with a computer the situation scripts.
struct Match {
    FakeView view;
    ScriptedComputer* computer = nullptr;
    std::unique_ptr<Game> game;

    Match() {
        auto scripted = std::make_unique<ScriptedComputer>();
        computer = scripted.get();
        game = std::make_unique<Game>(view, std::make_unique<SeededRandom>(7), std::move(scripted));
        game->Load();
        game->Activate();
    }
    GameState& S() { return game->State(); }
    void Resign() {
        view.Answers.push_back(Answer::Yes);
        ASSERT_TRUE(game->Run(Command::Resign));
    }
};

bool Wins(const Position& row) { return IsWin(GameResult(row)); }
bool Tenders(const Position& row) {
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == MoveTendered) return true;
    return false;
}

// Black's half-move of row 3 after the openings: a Mute onboarded on square 10.
Position BlackOnboards(Position row) {
    Place(row, 23, 10, 1);
    Mark(row, 23, MoveOnboarded);
    return row;
}

// White's half-move of row 4: a Mute onboarded on square 15.
Position WhiteOnboards(Position row) {
    row = Settled(row);
    Place(row, 11, 15, 1);
    Mark(row, 11, MoveOnboarded);
    return row;
}

// Each side holds one of the other's Mutes; the computer (White) is to move.
PositionArray PrisonersBothWays() {
    Position row = AfterOpenings();
    Capture(row, 21);
    row[22].Height = 1;
    Capture(row, 9);
    row[10].Height = 1;
    return HistoryEndingWith({BlackOnboards(row)});
}

void ComputerSixStack(Match& m) {
    Position row = AfterOpenings();
    Stack(row, 3, {11, 12, 5});  // White's five on square 3
    Arrange(*m.game, HistoryEndingWith({BlackOnboards(row)}));
    m.computer->Wanted = Wins;
    ASSERT_TRUE(m.game->Run(Command::ComputerMove));
}

void ComputerSixthCapture(Match& m) {
    Position row = AfterOpenings();
    for (int p : {13, 14, 15, 16, 18}) Capture(row, p);
    Place(row, 5, 1, 1);  // White's Red beside Black's stack on square 0
    Arrange(*m.game, HistoryEndingWith({BlackOnboards(row)}));
    m.computer->Wanted = Wins;
    ASSERT_TRUE(m.game->Run(Command::ComputerMove));
}

void PlayerSixStack(Match& m) {
    Position row = AfterOpenings();
    Stack(row, 0, {23, 24, 17});  // Black's five on square 0
    Mark(row, 17, MoveOnboarded);
    Arrange(*m.game, HistoryEndingWith({row, WhiteOnboards(row)}));
    m.view.OnOnboardDialog = [](OnboardDialogModel& d) { ChooseHeight(d, 6); };
    DragPiece(*m.game, 18, Square(0));
}

void PlayerSixthCapture(Match& m) {
    Position row = AfterOpenings();
    for (int p : {1, 2, 3, 4, 6}) Capture(row, p);
    Place(row, 17, 4, 1);  // Black's Red beside White's Mute on square 5
    Mark(row, 17, MoveOnboarded);
    Position white = Settled(row);
    Place(white, 11, 5, 1);
    Mark(white, 11, MoveOnboarded);
    Arrange(*m.game, HistoryEndingWith({row, white}));
    m.view.OnMoveDialog = [](MoveDialogModel& d) {
        d.Advance();
        d.Ok();
    };
    DragPiece(*m.game, 17, Square(5));
}

void ResignAfterDoMoveOver(Match& m) {
    Position row = AfterOpenings();
    Arrange(*m.game, HistoryEndingWith({BlackOnboards(row), WhiteOnboards(BlackOnboards(row))}));
    DragPiece(*m.game, 24, Square(9));
    ASSERT_TRUE(m.game->Run(Command::DoMoveOver));  // Computer Move stays on from the half-move taken back
    m.Resign();
}

void ResignWhileAnsweringTheComputersTender(Match& m) {
    Arrange(*m.game, PrisonersBothWays());
    m.computer->Wanted = Tenders;
    ASSERT_TRUE(m.game->Run(Command::ComputerMove));
    ASSERT_TRUE(m.S().Tender.Answering);
    DragPiece(*m.game, 9, TenderBox());  // the answer under way
    m.Resign();
}

void ResignWhilePuttingATenderTogether(Match& m) {
    Arrange(*m.game, PrisonersBothWays());
    m.computer->Wanted = [](const Position& row) { return !Tenders(row); };
    ASSERT_TRUE(m.game->Run(Command::ComputerMove));
    DragPiece(*m.game, 9, TenderBox());  // Tender and Cancel armed
    m.Resign();
}

void ResignAnEmailGameWhileAnsweringATender(Match& m) {
    PositionArray history = PrisonersBothWays();
    Position tender = Settled(history.back());
    Mark(tender, 21, MoveTendered);  // White tenders the Black Mute it holds
    history.push_back(tender);
    Arrange(*m.game, history, GameType::Email);
    m.game->Flows().Exchange.OpenTenderForAnswer();
    // The turn of a received game leaves Resign to the player.
    m.game->Context().Enable(Control::ResignButton, true);
    DragPiece(*m.game, 9, TenderBox());
    m.Resign();
}

struct Situation {
    const char* name;
    std::function<void(Match&)> reach;
    GamePhase phase;
};

const Situation Situations[] = {
    {"the computer's six-stack", ComputerSixStack, GamePhase::GameOver},
    {"the computer's sixth capture", ComputerSixthCapture, GamePhase::GameOver},
    {"the player's six-stack", PlayerSixStack, GamePhase::GameOver},
    {"the player's sixth capture", PlayerSixthCapture, GamePhase::GameOver},
    {"resigning after Do Move Over", ResignAfterDoMoveOver, GamePhase::GameOver},
    {"resigning while answering the computer's tender", ResignWhileAnsweringTheComputersTender, GamePhase::GameOver},
    {"resigning while putting a tender together", ResignWhilePuttingATenderTogether, GamePhase::GameOver},
    {"resigning an e-mail game while answering a tender", ResignAnEmailGameWhileAnsweringATender,
     GamePhase::ResignSent},
};

// Whatever a command could show or change: a message, a prompt, a drawing, a
// window, the clipboard, the game itself.
struct Trace {
    std::size_t messages, prompts, drawings, infoWindows, rows;
    int clears;
    bool closed;
    GamePhase phase;
    std::string clipboard;
    bool operator==(const Trace&) const = default;
};
Trace TraceOf(Match& m) {
    return {m.view.Messages.size(),   m.view.Prompts.size(), m.view.Drawings.size(), m.view.InfoWindows.size(),
            m.S().GameHistory.size(), m.view.Clears,         m.view.Closed,          m.S().Turn.Phase,
            m.view.Clipboard};
}

TEST(GameEndControls, NoTurnControlStaysArmed) {
    for (const Situation& s : Situations) {
        SCOPED_TRACE(s.name);
        Match m;
        s.reach(m);
        ASSERT_EQ(m.S().Turn.Phase, s.phase);
        for (Control c : {Control::ComputerMoveButton, Control::ResignButton, Control::ExchangeButton,
                          Control::ExchangeCancelButton, Control::ExchangeRefuseButton, Control::SuggestMoveItem})
            EXPECT_NE(m.view.IsEnabled(c), true) << ControlName(c);
        EXPECT_FALSE(m.S().Tender.Answering);
        EXPECT_EQ(m.S().PendingPosition, Position{});
        // Nothing armed can change the finished game's history either.
        const PositionArray history = m.S().GameHistory;
        for (Command c : {Command::ComputerMove, Command::Exchange, Command::CancelExchange, Command::RefuseExchange}) {
            m.game->Run(c);
            EXPECT_EQ(m.S().GameHistory, history) << CommandName(c);
        }
    }
}

// The developer panel, shown only at a developer's request, works on its own
// copies and move list and may leave no trace in the game's window; the
// computer's thinking switches it off and on again with every other control.
bool OnDeveloperPanel(Command command) {
    switch (command) {
    case Command::GenerateMoves:
    case Command::BackupGame:
    case Command::CompareGames:
    case Command::StepPlus:
    case Command::StepMinus:
    case Command::DisplayPosition:
    case Command::PrintSubscript:
    case Command::AutoMove: return true;
    default: return false;
    }
}

TEST(GameEndControls, EveryControlLeftEnabledAnswers) {
    for (const Situation& s : Situations) {
        Match reached;
        s.reach(reached);
        int checked = 0;
        for (const auto& [key, on] : reached.view.Enabled) {
            const auto [control, index] = key;
            const std::optional<Command> command = CommandOf(control);
            if (!on || index != 0 || !command || OnDeveloperPanel(*command)) continue;
            SCOPED_TRACE(std::string(s.name) + ", " + ControlName(control));
            Match m;
            s.reach(m);
            const Trace before = TraceOf(m);
            EXPECT_TRUE(m.game->Run(*command));
            EXPECT_NE(TraceOf(m), before);
            ++checked;
        }
        EXPECT_GE(checked, 5) << s.name;  // the row buttons and Refresh Screen at least
    }
}

}  // namespace
}  // namespace vortana
