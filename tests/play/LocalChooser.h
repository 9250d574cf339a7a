#pragma once
// What the local player of a whole test game plays, chosen by a seeded
// computer player of its own from the game as it stands. The tests enter
// the choices by hand: through the flows with HalfMoveHand, or with real
// gestures on the window; a hand that cannot enter every candidate says
// which ones it can.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ai/ComputerPlayer.h"
#include "engine/Random.h"
#include "engine/VortanaEngine.h"
#include "play/GameState.h"

namespace vortana::testing {

class LocalChooser {
public:
    using Enterable = std::function<bool(const Position&)>;

    explicit LocalChooser(std::uint64_t seed) : random_(seed) {}

    // Black's opening 2-stack, on any perimeter square.
    Position ChooseOpening(const GameState& s) {
        player_.Engine().GenerateBlackOpenings(s.WorkingPosition, list_, VortanaEngine::AnyPerimeterSquare, random_);
        int row = player_.ChooseBlackOpening(list_, random_);
        if (row < 1) row = 1;
        return list_[static_cast<std::size_t>(row)];
    }

    // A half-move of the local side (tenders included) among those the hand
    // can enter; nothing when there is none.
    std::optional<Position> ChooseHalfMove(const GameState& s, const Enterable& enterable = {}) {
        const int last = LastPieceOf(s.Turn.LocalSide);
        PositionArray all = EmptyPositionArray();
        player_.Engine().GenerateMoves(s.WorkingPosition, all, last - 11, last, VortanaEngine::IdentityFilter(),
                                       GenerationMode::WithTenders, s.GameHistory.back());
        list_ = EnterableRows(all, enterable);
        ChoiceContext context;
        context.History = &s.GameHistory;
        context.Working = &s.WorkingPosition;
        context.Random = &random_;
        const int row = player_.ChooseComputerMove(list_, s.Turn.LocalSide, context);
        if (row < 1) return std::nullopt;
        return list_[static_cast<std::size_t>(row)];
    }

    // Whether to refuse the opponent's tender: when refusing is offered, a coin toss.
    bool Refuse(bool offered) { return offered && random_.Draw() < 0.5; }

    // An answer to the tender being answered, among those the hand can enter.
    std::optional<Position> ChooseAnswer(const GameState& s, const Enterable& enterable = {}) {
        PositionArray all = EmptyPositionArray();
        player_.Engine().ListTenderResponses(s.Tender.TenderPosition, all);
        const PositionArray answers = EnterableRows(all, enterable);
        if (LastRow(answers) < 1) return std::nullopt;
        return answers[static_cast<std::size_t>(1 + RoundIndex(LastRow(answers) - 1, random_.Draw()))];
    }

    VortanaEngine& Engine() { return player_.Engine(); }

private:
    static PositionArray EnterableRows(const PositionArray& all, const Enterable& enterable) {
        if (!enterable) return all;
        PositionArray rows = EmptyPositionArray();
        for (int r = 1; r <= LastRow(all); ++r)
            if (enterable(all[static_cast<std::size_t>(r)])) rows.push_back(all[static_cast<std::size_t>(r)]);
        return rows;
    }

    SeededRandom random_;
    ComputerPlayer player_;
    PositionArray list_;
};

}  // namespace vortana::testing
