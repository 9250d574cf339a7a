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
    SelfPlayRun(ComputerPlayer& player, std::uint64_t seed, const SelfPlayOptions& options)
        : player_(player), engine_(player.Engine()), options_(options), random_(seed) {
        game_.Seed = seed;
        PositionArray start = EmptyPositionArray();
        SetInitialPosition(start);
        History() = EmptyPositionArray();
        AppendHistoryRow(start, 0, History(), ViewSides{Side::Black, Side::Black});
        LoadWorkingPosition(History(), 1, working_, ViewSides{Side::Black, Side::Black});
    }

    SelfPlayGame Play() {
        Side side = Side::Black;
        for (int moveNumber = 1;; ++moveNumber) {
            ComputerTurn turn;
            if (moveNumber <= 2) {
                turn = ChooseLevelTurn(LevelOf(side), player_, side, moveNumber, History(), working_, moveList_,
                                       random_, options_.Limits);
            } else if (!ChooseOrdinary(moveNumber, side, turn)) {
                return game_;
            }
            if (turn.Kind == ComputerTurnKind::NoMove) {
                Fail("half-move " + std::to_string(moveNumber) + ": no opening was chosen");
                return game_;
            }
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
            if (moveNumber >= 3 && Finished()) return game_;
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

    // An ordinary half-move of `side`, timed; a side without a candidate ends the game.
    bool ChooseOrdinary(int moveNumber, Side side, ComputerTurn& turn) {
        if (LevelOf(side) != ComputerLevel::Beginner) {
            const auto begin = std::chrono::steady_clock::now();
            const double cpuBegin = ThreadCpuMilliseconds();
            turn = ChooseLevelTurn(LevelOf(side), player_, side, moveNumber, History(), working_, moveList_, random_,
                                   options_.Limits);
            Timed(side, begin, cpuBegin);
            if (turn.Kind == ComputerTurnKind::NoMove) {
                if (LastRow(moveList_) == 0) {
                    game_.NoMove = true;
                    game_.HalfMoves = LastRow(History());
                    return false;
                }
                return Fail("half-move " + std::to_string(moveNumber) + ": no candidate was chosen of " +
                            std::to_string(LastRow(moveList_)));
            }
            return true;
        }
        engine_.GenerateMoves(working_, moveList_, FirstPieceOf(side), LastPieceOf(side),
                              VortanaEngine::IdentityFilter(), GenerationMode::WithTenders, History().back());
        if (options_.BeforeChoice) options_.BeforeChoice(History(), working_, moveList_, side);
        ChoiceContext context;
        context.History = &History();
        context.Working = &working_;
        context.Random = &random_;
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadCpuMilliseconds();
        const int row = player_.ChooseComputerMove(moveList_, side, context);
        Timed(side, begin, cpuBegin);
        turn.Candidates = LastRow(moveList_);
        turn.SelectedRow = row;
        if (row == 0 && turn.Candidates == 0) {
            game_.NoMove = true;
            game_.HalfMoves = LastRow(History());
            return false;
        }
        if (row < 1 || row > turn.Candidates) {
            return Fail("half-move " + std::to_string(moveNumber) + ": chose row " + std::to_string(row) + " of " +
                        std::to_string(turn.Candidates) + " candidates");
        }
        turn.Kind = KindOfChosenRow(moveList_[static_cast<std::size_t>(row)], side);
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
        const TenderAnswer answer = ChooseLevelAnswer(level, answering, History(), answers_, random_, options_.Limits);
        if (level != ComputerLevel::Beginner) Timed(answering, begin, cpuBegin);
        if (answer.Refuse) {
            engine_.ListTenderResponses(History(), LastRow(History()), answers_);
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
        const int chosen = answer.Row;
        if (chosen < 1 || chosen > LastRow(answers_)) {
            return Fail("row " + std::to_string(LastRow(History())) + ": no answer to the tender");
        }
        ReplaceLastHistoryRow(answers_, chosen, History(), ViewSides{answering, answering});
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

    ComputerPlayer& player_;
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

SelfPlayGame PlaySelfPlayGame(ComputerPlayer& player, std::uint64_t seed, const SelfPlayOptions& options) {
    return SelfPlayRun(player, seed, options).Play();
}

}  // namespace vortana
