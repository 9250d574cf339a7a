#include "ai/SelfPlay.h"

#include <chrono>
#include <optional>

#include "ai/ComputerTurn.h"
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
        a.Army = b.Army = 0;
        if (!(a == b)) return false;
    }
    return true;
}

}  // namespace

SelfPlayGame PlaySelfPlayGame(ComputerPlayer& player, std::uint64_t seed, const SelfPlayOptions& options) {
    SelfPlayGame game;
    game.Seed = seed;
    SeededRandom random(seed);
    VortanaEngine& engine = player.Engine();

    PositionArray& history = game.History;
    PositionArray start = EmptyPositionArray();
    SetInitialPosition(start);
    history = EmptyPositionArray();
    AppendHistoryRow(start, 0, history, ViewSides{Side::Black, Side::Black});

    PositionArray working = EmptyPositionArray();
    PositionArray moveList = EmptyPositionArray();
    PositionArray tenderPosition = EmptyPositionArray();
    PositionArray answers = EmptyPositionArray();
    LoadWorkingPosition(history, 1, working, ViewSides{Side::Black, Side::Black});

    Side side = Side::Black;
    const auto fail = [&](const std::string& text) {
        game.Failure = text;
        game.HalfMoves = LastRow(history);
        return game;
    };

    for (int moveNumber = 1;; ++moveNumber) {
        const Side other = Opponent(side);
        ComputerTurn turn;
        if (moveNumber <= 2) {
            turn = ChooseComputerTurn(player, side, moveNumber, history, working, moveList, random);
        } else {
            const int last = LastPieceOf(side);
            engine.GenerateMoves(working, 0, moveList, last - 11, last, VortanaEngine::IdentityFilter(),
                                 GenerationMode::WithTenders, history.back());
            if (options.BeforeChoice) options.BeforeChoice(history, working, moveList, side);
            ChoiceContext context;
            context.History = &history;
            context.Working = &working;
            context.Random = &random;
            const auto begin = std::chrono::steady_clock::now();
            const int row = player.ChooseComputerMove(moveList, side, context);
            const auto end = std::chrono::steady_clock::now();
            game.ChooseMilliseconds.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
            turn.Candidates = LastRow(moveList);
            turn.SelectedRow = row;
            if (row == 0 && turn.Candidates == 0) {
                game.NoMove = true;
                game.HalfMoves = LastRow(history);
                return game;
            }
            if (row < 1 || row > turn.Candidates) {
                return fail("half-move " + std::to_string(moveNumber) + ": chose row " + std::to_string(row) +
                            " of " + std::to_string(turn.Candidates) + " candidates");
            }
            turn.Kind = KindOfChosenRow(moveList[static_cast<std::size_t>(row)], side);
        }
        if (turn.Kind == ComputerTurnKind::NoMove) {
            return fail("half-move " + std::to_string(moveNumber) + ": no opening was chosen");
        }

        ApplyComputerTurn(turn, moveList, history, working, tenderPosition, other, side);
        if (auto breach = CheckNewRow(history)) return fail(*breach);
        if (!SameAsCandidate(history.back(), moveList[static_cast<std::size_t>(turn.SelectedRow)])) {
            return fail("row " + std::to_string(LastRow(history)) + ": differs from the chosen candidate");
        }

        if (turn.Kind == ComputerTurnKind::Tender) {
            // The other side answers at once and never refuses; the answer takes
            // the place of the tender row and the tenderer's turn is used up.
            engine.ListTenderResponses(history, LastRow(history), answers);
            int chosen = 0;
            const int pieces = ChooseTenderAnswer(answers, chosen);
            if (pieces == 0 || chosen < 1 || chosen > LastRow(answers)) {
                return fail("row " + std::to_string(LastRow(history)) + ": no answer to the tender");
            }
            ReplaceLastHistoryRow(answers, chosen, history, ViewSides{other, other});
            LoadWorkingPosition(history, LastRow(history), working, ViewSides{other, other});
            if (auto breach = CheckNewRow(history)) return fail(*breach);
        }

        side = other;
        game.HalfMoves = LastRow(history);
        if (moveNumber >= 3) {
            const GameOutcome result = GameResult(history, LastRow(history));
            if (IsWin(result)) {
                game.Finished = true;
                game.Result = result;
                return game;
            }
        }
        if (LastRow(history) >= options.MaxHalfMoves) return game;
    }
}

}  // namespace vortana
