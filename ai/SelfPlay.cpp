#include "ai/SelfPlay.h"

#include <chrono>
#include <optional>

#include "ai/ComputerTurn.h"
#include "ai/ThinkingClock.h"
#include "exchange/Exchange.h"

namespace vortana {

namespace {

// Checks the row the history just received; returns the failure text, if any.
std::optional<std::string> CheckNewRow(const PositionArray& history) {
    const int last = LastRow(history);
    // The history checks look at each row on its own, so the newest row alone is enough.
    PositionArray single{history[0], history[static_cast<std::size_t>(last)]};
    if (auto breach = CheckHistory(single)) return "row " + std::to_string(last) + ": " + *breach;
    if (auto breach = CheckInvariants(history[static_cast<std::size_t>(last)])) {
        return "row " + std::to_string(last) + ": " + *breach;
    }
    return std::nullopt;
}

// The history row must be the chosen candidate (view codes apart).
bool SameAsCandidate(const Position& recorded, const Position& candidate) {
    for (int p = 1; p <= PieceCount; ++p) {
        PieceRecord a = recorded[p];
        PieceRecord b = candidate[p];
        a.Army = b.Army = ViewCode::None;
        if (!(a == b)) return false;
    }
    return true;
}

// One game of the computer against itself; each step returns false once the
// game is over (finished, stuck or failed).
class SelfPlayRun {
public:
    SelfPlayRun(LevelChooser& chooser, std::uint64_t seed, const SelfPlayOptions& options)
        : chooser_(chooser), engine_(chooser.Beginner().Engine()), options_(options), random_(seed) {
        game_.Seed = seed;
        PositionArray start = EmptyPositionArray();
        SetInitialPosition(start);
        History() = EmptyPositionArray();
        AppendHistoryRow(start, 0, History(), ViewSides{Side::Black, Side::Black});
        LoadWorkingPosition(History(), 1, working_, ViewSides{Side::Black, Side::Black});
    }

    SelfPlayGame Play() {
        Side side = Side::Black;
        for (;;) {
            const bool opening = LastRow(History()) < 2;
            ComputerTurn turn;
            if (!Choose(side, turn)) return game_;
            if (!Record(turn, side)) return game_;
            if (turn.Kind == ComputerTurnKind::Tender) {
                bool refused = false;
                if (!AnswerTender(Opponent(side), refused)) return game_;
                // A refused tender is gone from the history: the tenderer moves again.
                if (refused) {
                    if (game_.Refusals >= options_.MaxRefusals) return game_;
                    continue;
                }
            }
            side = Opponent(side);
            game_.HalfMoves = LastRow(History());
            if (!opening && Finished()) return game_;
            if (LastRow(History()) >= options_.MaxHalfMoves) return game_;
        }
    }

private:
    PositionArray& History() { return game_.History; }

    bool Fail(const std::string& text) {
        game_.Failure = text;
        game_.HalfMoves = LastRow(History());
        return false;
    }

    ComputerLevel LevelOf(Side side) const { return side == Side::Black ? options_.Black : options_.White; }

    // The wall time since `begin`, and the thread's processor time since `cpuBegin`.
    void Timed(Side side, std::chrono::steady_clock::time_point begin, double cpuBegin) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        game_.ChooseMilliseconds.push_back(ms);
        game_.SideMilliseconds[static_cast<std::size_t>(SideIndex(side))].push_back(ms);
        game_.SideCpuMilliseconds[static_cast<std::size_t>(SideIndex(side))].push_back(ThreadCpuMilliseconds() -
                                                                                       cpuBegin);
    }

    // The opening or half-move of `side`, an ordinary one timed; a side
    // without a candidate ends the game.
    bool Choose(Side side, ComputerTurn& turn) {
        const HalfMoveDue due = WhatIsDue(History());
        const bool ordinary = due.Due == HalfMoveDue::What::Move;
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadCpuMilliseconds();
        turn =
            chooser_.Choose(LevelRequest{LevelOf(side), options_.Limits, {}}, History(), working_, moveList_, random_);
        if (!ordinary) {
            if (turn.Kind == ComputerTurnKind::NoMove)
                return Fail("half-move " + std::to_string(due.MoveNumber) + ": no opening was chosen");
            return true;
        }
        Timed(side, begin, cpuBegin);
        if (LevelOf(side) == ComputerLevel::Beginner && options_.AfterBeginnerChoice)
            options_.AfterBeginnerChoice(History(), working_, moveList_, side);
        if (turn.Kind == ComputerTurnKind::NoMove) {
            if (LastRow(moveList_) == 0) {
                game_.NoMove = true;
                game_.HalfMoves = LastRow(History());
                return false;
            }
            return Fail("half-move " + std::to_string(due.MoveNumber) + ": no candidate was chosen of " +
                        std::to_string(LastRow(moveList_)));
        }
        return true;
    }

    // The chosen row enters the history and is checked there.
    bool Record(const ComputerTurn& turn, Side side) {
        ApplyComputerTurn(turn, moveList_, History(), working_, tenderPosition_, Opponent(side), side);
        if (auto breach = CheckNewRow(History())) return Fail(*breach);
        if (!SameAsCandidate(History().back(), moveList_[static_cast<std::size_t>(turn.SelectedRow)])) {
            return Fail("row " + std::to_string(LastRow(History())) + ": differs from the chosen candidate");
        }
        return true;
    }

    // The other side answers at once: the answer takes the place of the
    // tender row and the tenderer's turn is used up; a refusal (which only
    // levels above Beginner make, and only when the rules allow) removes it.
    bool AnswerTender(Side answering, bool& refused) {
        const ComputerLevel level = LevelOf(answering);
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadCpuMilliseconds();
        const ComputerTurn answer =
            chooser_.Choose(LevelRequest{level, options_.Limits, {}}, History(), History().back(), answers_, random_);
        if (level != ComputerLevel::Beginner) Timed(answering, begin, cpuBegin);
        if (answer.Kind == ComputerTurnKind::Refusal) {
            if (!CanRefuseTender(TenderPoints(History().back()), engine_.LowestAnswer())) {
                return Fail("row " + std::to_string(LastRow(History())) +
                            ": a tender was refused that must be answered");
            }
            History().pop_back();
            LoadWorkingPosition(History(), LastRow(History()), working_, ViewSides{answering, answering});
            ++game_.Refusals;
            refused = true;
            return true;
        }
        if (answer.Kind != ComputerTurnKind::Answer) {
            return Fail("row " + std::to_string(LastRow(History())) + ": no answer to the tender");
        }
        ReplaceLastHistoryRow(answers_, answer.SelectedRow, History(), ViewSides{answering, answering});
        LoadWorkingPosition(History(), LastRow(History()), working_, ViewSides{answering, answering});
        if (auto breach = CheckNewRow(History())) return Fail(*breach);
        return true;
    }

    bool Finished() {
        const GameOutcome result = GameResult(History(), LastRow(History()));
        if (!IsWin(result)) return false;
        game_.Finished = true;
        game_.Result = result;
        return true;
    }

    LevelChooser& chooser_;
    VortanaEngine& engine_;
    const SelfPlayOptions& options_;
    SeededRandom random_;
    SelfPlayGame game_;
    Position working_;
    PositionArray moveList_ = EmptyPositionArray();
    Position tenderPosition_;
    PositionArray answers_ = EmptyPositionArray();
};

}  // namespace

SelfPlayGame PlaySelfPlayGame(std::uint64_t seed, const SelfPlayOptions& options) {
    LevelChooser chooser;
    return SelfPlayRun(chooser, seed, options).Play();
}

}  // namespace vortana
