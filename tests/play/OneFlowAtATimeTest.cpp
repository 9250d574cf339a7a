// One flow at a time: whatever the window delivers while a flow lets its
// events run (a command, a gesture on a piece, a dropped file, a close
// request) never runs inside that flow. A command, a dropped file or a close
// request runs once the flow has ended, exactly as if it had come then; a
// gesture is refused. And all or nothing: a flow that fails half-way leaves
// the game as it was before it began.

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/Random.h"
#include "play/flows/FilesFlow.h"
#include "records/RecordText.h"
#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// A window whose event loop, at its `FireAt`-th run, delivers `Deliver`:
// what a player's click or a desktop's request does when it arrives while a
// flow draws, thinks or waits. It answers the resignation question with Yes
// (unless told otherwise for the next one), so that a resignation that runs
// inside another flow does its worst.
class ReentrantView : public FakeView {
public:
    int EventRuns = 0;
    int FireAt = 0;
    std::function<void()> Deliver;
    bool Delivered = false;
    std::deque<Answer> ResignAnswers;

    void LetEventsRun() override {
        ++EventRuns;
        if (EventRuns != FireAt || !Deliver) return;
        Delivered = true;
        const std::function<void()> deliver = std::move(Deliver);
        Deliver = nullptr;
        deliver();
    }
    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override {
        const Answer answer = FakeView::ShowMessage(kind, title, text, defaultButton);
        if (title != "Game Resignation") return answer;
        if (ResignAnswers.empty()) return Answer::Yes;
        const Answer resign = ResignAnswers.front();
        ResignAnswers.pop_front();
        return resign;
    }
};

// The game's computer, reporting its progress only for the first and the
// last candidate, so that each point where the flow lets events run while it
// thinks is tried without trying every candidate.
class BriefComputer final : public ComputerChooser {
public:
    ComputerTurn Choose(const PositionArray& history, const Position& working, PositionArray& moveList,
                        RandomSource& random, const ProgressCallback& progress) override {
        const ProgressCallback brief = [&progress](int done, int total) {
            if (done == 1 || done == total) progress(done, total);
        };
        return real_.Choose(history, working, moveList, random, brief);
    }

private:
    ComputerPlayerChooser real_;
};

// A game of its own for each try: the view, the seeded chance, the computer
// and the hand that enters the local player's half-moves.
struct Table {
    ReentrantView view;
    Game game{view, std::make_unique<SeededRandom>(11), std::make_unique<BriefComputer>()};
    HalfMoveHand hand{game, view.OnMoveDialog, view.OnOnboardDialog};
    VortanaEngine engine;

    // A suggestion thinks to a node budget, not the clock, so that it
    // repeats whatever the load of the machine.
    Table() { game.Context().SuggestionLimits.Nodes = 20000; }

    GameState& S() { return game.State(); }

    // The local side's candidate that `wanted` accepts first.
    Position LocalCandidate(const std::function<bool(const Position&)>& wanted) {
        PositionArray list = EmptyPositionArray();
        const Side local = S().Turn.LocalSide;
        engine.GenerateMoves(S().WorkingPosition, list, FirstPieceOf(local), LastPieceOf(local),
                             VortanaEngine::IdentityFilter(), GenerationMode::MovesOnly, S().GameHistory.back());
        for (int r = 1; r <= LastRow(list); ++r)
            if (wanted(list[static_cast<std::size_t>(r)])) return list[static_cast<std::size_t>(r)];
        ADD_FAILURE() << "no such candidate";
        return list.back();
    }
    // Black, the local player, onboards a Mute onto an empty square.
    void OnboardMute() {
        const Position row = LocalCandidate([](const Position& p) {
            return p[23].MoveType == MoveOnboarded && p[23].Height == 1 && p[23].Square == 5;
        });
        ASSERT_TRUE(hand.EnterMove(row));
    }
    // Black moves the top of his opening 2-stack off it.
    void MoveOffTheStack() {
        const Position row = LocalCandidate(
            [](const Position& p) { return p[22].MoveType == MoveMoved && p[22].Square != 0 && p[21].Square == 0; });
        ASSERT_TRUE(hand.EnterMove(row));
    }
    void BlackOpening() {
        DragPiece(game, 21, Square(0));
        view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
        DragPiece(game, 22, Square(0));
        view.OnOnboardDialog = nullptr;
    }
    // A computer game after both openings, Black (the player) to move.
    void AfterOpenings() { Arrange(game, HistoryEndingWith({})); }
};

// A record of a game in play, for Paste, Load and a dropped file.
std::string RecordText() {
    Table t;
    Start(t.game);
    t.AfterOpenings();
    t.OnboardMute();
    return WriteGameRecord(RecordOfGame(t.S()));
}

std::string RecordFile() {
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "one-flow-at-a-time.vor";
        std::ofstream(file, std::ios::binary) << RecordText();
        return file.string();
    }();
    return path;
}

// ---- What arrives while a flow runs -----------------------------------------------------

struct Arrival {
    std::string Name;
    std::function<void(Table&)> Deliver;
    // What it does when it comes after the flow: commands only when their
    // control can be clicked then; a gesture during a flow is refused, so it
    // is nothing after it either.
    std::function<void(Table&)> After;
};

bool Clickable(const Table& t, Command command) {
    if (!t.game.HasFlow(command)) return false;
    for (Control c : ControlsOf(command))
        if (t.view.IsEnabled(c).value_or(true)) return true;
    return false;
}

std::vector<Arrival> Arrivals() {
    std::vector<Arrival> all;
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        all.push_back({std::string("command ") + CommandName(command), [command](Table& t) { t.game.Run(command); },
                       [command](Table& t) {
                           if (Clickable(t, command)) t.game.Run(command);
                       }});
    }
    const auto nothing = [](Table&) {};
    all.push_back({"press on a reserve Mute", [](Table& t) { t.game.PiecePressed(AsShown(t.game, 24)); }, nothing});
    all.push_back({"drag of a reserve Mute",
                   [](Table& t) { t.game.PieceDragged(AsShown(t.game, 24), true, Square(10)); }, nothing});
    all.push_back({"release of a reserve Mute on the board",
                   [](Table& t) { t.game.PieceReleased(AsShown(t.game, 24), Square(10)); }, nothing});
    all.push_back({"whole drag of a reserve Mute", [](Table& t) { DragPiece(t.game, 24, Square(10)); }, nothing});
    all.push_back(
        {"double click on the Ace", [](Table& t) { t.game.PieceDoubleClicked(AsShown(t.game, 13)); }, nothing});
    all.push_back({"dropped record file", [](Table& t) { t.game.FileDropped(RecordFile()); },
                   [](Table& t) { t.game.FileDropped(RecordFile()); }});
    all.push_back({"close request", [](Table& t) { t.game.CloseRequested(); },
                   [](Table& t) {
                       if (t.game.CloseRequested()) t.view.CloseWindow();
                   }});
    return all;
}

// ---- The flows they arrive in --------------------------------------------------------------

struct Scene {
    std::string Name;
    std::function<void(Table&)> Arrange;  // brings the game to where the flow starts
    std::function<void(Table&)> Flow;     // the flow
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.Name; }

std::vector<Scene> Scenes() {
    const auto started = [](Table& t) { Start(t.game); };
    const auto afterOpenings = [](Table& t) {
        Start(t.game);
        t.AfterOpenings();
    };
    const auto computerToMove = [](Table& t) {
        Start(t.game);
        t.AfterOpenings();
        t.OnboardMute();
    };
    const auto computerMoved = [](Table& t) {
        Start(t.game);
        t.AfterOpenings();
        t.OnboardMute();
        t.game.Run(Command::ComputerMove);
    };
    return {
        {"Black's first opening piece", started, [](Table& t) { DragPiece(t.game, 21, Square(0)); }},
        {"Black's opening 2-stack",
         [](Table& t) {
             Start(t.game);
             DragPiece(t.game, 21, Square(0));
             t.view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
         },
         [](Table& t) { DragPiece(t.game, 22, Square(0)); }},
        {"the computer's opening",
         [](Table& t) {
             Start(t.game);
             t.BlackOpening();
         },
         [](Table& t) { t.game.Run(Command::ComputerMove); }},
        {"an onboard", afterOpenings, [](Table& t) { t.OnboardMute(); }},
        {"a stack move", afterOpenings, [](Table& t) { t.MoveOffTheStack(); }},
        {"the computer's half-move", computerToMove, [](Table& t) { t.game.Run(Command::ComputerMove); }},
        {"Do Move Over", computerToMove, [](Table& t) { t.game.Run(Command::DoMoveOver); }},
        {"a resignation declined",
         [computerMoved](Table& t) {
             computerMoved(t);
             t.view.ResignAnswers.push_back(Answer::No);
         },
         [](Table& t) { t.game.Run(Command::Resign); }},
        {"a step back", computerMoved, [](Table& t) { t.game.Run(Command::Backward); }},
        {"Refresh Screen", computerMoved, [](Table& t) { t.game.Run(Command::RefreshScreen); }},
        {"a new game",
         [](Table& t) {
             Start(t.game);
             t.view.OnNewGameDialog = [](NewGameDialogModel& m) { m.Ok(); };
         },
         [](Table& t) { t.game.Run(Command::StartNewGame); }},
        {"a pasted record",
         [](Table& t) {
             Start(t.game);
             t.view.Clipboard = RecordText();
         },
         [](Table& t) { t.game.Run(Command::PasteGame); }},
        {"the example game", started, [](Table& t) { t.game.Run(Command::ExampleGame); }},
    };
}

// ---- What must hold after every flow ----------------------------------------------------------

// The side that makes the half-move after history row `row`: Black the odd ones.
Side SideAfter(int row) { return row % 2 == 1 ? Side::White : Side::Black; }

// Phase, game type, side to move, move number and history agree.
std::string Disagreement(const GameState& s) {
    const int last = s.LastHistoryRow();
    const GamePhase phase = s.Turn.Phase;
    if ((s.Turn.Type == GameType::Review) != (phase == GamePhase::GameOver))
        return "a review game must be finished and a finished game a review game";
    if (phase == GamePhase::GameOver && !s.Turn.MovesLocked) return "a finished game takes half-moves";
    if (phase == GamePhase::ResignSent && s.Turn.Type != GameType::Email) return "only e-mail resignations wait";
    if (const std::optional<std::string> breach = CheckHistory(s.GameHistory)) return "history: " + *breach;
    switch (phase) {
    case GamePhase::NewGame:
    case GamePhase::BlackFirstPiece:
        if (s.Turn.MoveNumber != 1 || s.Turn.SideToMove != Side::Black || last != 1)
            return "Black's opening is not what comes next";
        break;
    case GamePhase::BlackOpened:
    case GamePhase::WhiteFirstPiece:
        if (s.Turn.MoveNumber != 2 || s.Turn.SideToMove != Side::White ||
            last != 1 + (phase == GamePhase::WhiteFirstPiece))
            return "White's opening is not what comes next";
        break;
    case GamePhase::Playing:
        if (s.Turn.MoveNumber != last + 1) return "the move number does not follow the history";
        if (s.Turn.SideToMove != SideAfter(last)) return "the side to move did not make the last half-move's reply";
        break;
    default: break;
    }
    return std::string();
}

GameState Settled(Table& t) {
    // What a redraw recomputes is no part of the comparison.
    GameState s = t.S();
    s.Shown.InputReady = true;
    return s;
}

class OneFlowAtATime : public ::testing::TestWithParam<Scene> {};

TEST_P(OneFlowAtATime, WhatArrivesInsideAFlowRunsAfterIt) {
    const Scene& scene = GetParam();
    // How often the flow lets events run.
    int points = 0;
    {
        Table t;
        scene.Arrange(t);
        const int before = t.view.EventRuns;
        scene.Flow(t);
        points = t.view.EventRuns - before;
        ASSERT_TRUE(Disagreement(t.S()).empty()) << Disagreement(t.S());
    }
    ASSERT_GT(points, 0) << "the flow never lets events run";

    for (const Arrival& arrival : Arrivals()) {
        Table reference;
        scene.Arrange(reference);
        scene.Flow(reference);
        arrival.After(reference);
        const GameState expected = Settled(reference);
        const std::string referenceProblem = Disagreement(expected);
        ASSERT_TRUE(referenceProblem.empty()) << arrival.Name << " after " << scene.Name << ": " << referenceProblem;

        for (int point = 1; point <= points; ++point) {
            SCOPED_TRACE(arrival.Name + " at event run " + std::to_string(point) + " of " + scene.Name);
            Table t;
            scene.Arrange(t);
            t.view.FireAt = t.view.EventRuns + point;
            t.view.Deliver = [&arrival, &t] { arrival.Deliver(t); };
            scene.Flow(t);
            ASSERT_TRUE(t.view.Delivered);
            const GameState now = Settled(t);
            EXPECT_EQ(Disagreement(now), "");
            EXPECT_TRUE(now == expected) << "the game differs from the one where it came after the flow";
            EXPECT_EQ(t.view.Closed, reference.view.Closed);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Everything of `before` the window was told is what it shows after.
template <class Map>
void ExpectStillTold(const Map& before, const Map& after, const char* what) {
    for (const auto& [key, value] : before) {
        auto it = after.find(key);
        EXPECT_TRUE(it != after.end() && it->second == value) << what << " changed";
    }
}

TEST_P(OneFlowAtATime, AFailureInsideAFlowLeavesTheGameAsItWas) {
    const Scene& scene = GetParam();
    int points = 0;
    {
        Table t;
        scene.Arrange(t);
        const int before = t.view.EventRuns;
        scene.Flow(t);
        points = t.view.EventRuns - before;
    }
    for (int point = 1; point <= points; ++point) {
        SCOPED_TRACE("a failure at event run " + std::to_string(point) + " of " + scene.Name);
        Table t;
        scene.Arrange(t);
        t.game.Flows().Review.RefreshScreen();
        const GameState before = Settled(t);
        const ReentrantView shown = t.view;
        t.view.ClearLog();
        t.view.FireAt = t.view.EventRuns + point;
        t.view.Deliver = [] { throw VortanaError(1005, "Out of order"); };
        scene.Flow(t);
        ASSERT_TRUE(t.view.Delivered);

        EXPECT_TRUE(Settled(t) == before) << "the game was not put back";
        ExpectStillTold(shown.Enabled, t.view.Enabled, "a control's state");
        ExpectStillTold(shown.Visible, t.view.Visible, "a control's visibility");
        ExpectStillTold(shown.Captions, t.view.Captions, "a caption");
        EXPECT_EQ(t.view.Prompt, shown.Prompt);
        ASSERT_FALSE(t.view.Drawings.empty());
        EXPECT_TRUE(t.view.Drawings.back() == shown.Drawings.back()) << "the board was not drawn as it was";
        // Then, and only then, the report.
        ASSERT_FALSE(t.view.Messages.empty());
        EXPECT_EQ(t.view.Messages.back().Text, ComposeErrorReport(1005, "Out of order"));
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFlowThatLetsEventsRun, OneFlowAtATime, ::testing::ValuesIn(Scenes()),
                         [](const ::testing::TestParamInfo<Scene>& scene) {
                             std::string name;
                             for (char c : scene.param.Name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace vortana
