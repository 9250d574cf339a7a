#pragma once
// Legal game histories for the record tests, made with the engine alone:
// both openings, then half-moves picked by chance (captures first),
// prisoner tenders, answers and refusals. Every row is one the replay of an
// opened record accepts.

#include <cstdint>
#include <functional>

#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"
#include "records/PlayerIdentities.h"
#include "records/Scramble.h"
#include "tests/play/PlaySupport.h"

namespace vortana::testing {

class LegalGame {
public:
    explicit LegalGame(std::uint64_t seed = 1) : random_(seed) {}

    PositionArray History = HistoryEndingWith({});

    int Last() const { return LastRow(History); }
    // The side whose half-move comes next.
    Side ToMove() const { return Last() % 2 == 1 ? Side::White : Side::Black; }

    // One ordinary half-move of the side to move, a capture when there is
    // one. False when that side has nothing to play.
    bool Move() {
        const PositionArray list = Candidates(GenerationMode::MovesOnly);
        if (LastRow(list) < 1) return false;
        int pick = 1 + RoundIndex(LastRow(list) - 1, random_.Draw());
        for (int r = 1; r <= LastRow(list); ++r)
            if (Marks(list[static_cast<std::size_t>(r)], MoveCaptureTop)) pick = r;
        Append(list, pick);
        return true;
    }
    // Ordinary half-moves until `done` holds (checked before each); false
    // when it never did within `most` half-moves or the game was won.
    bool PlayUntil(const std::function<bool()>& done, int most = 300) {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            if (IsWin(GameResult(History, Last())) || !Move()) return false;
        }
        return done();
    }
    // Until the side to move holds a prisoner it may tender.
    bool PlayUntilTenderPossible() {
        return PlayUntil([this] { return LastRow(Tenders()) >= 1; });
    }
    // Until a half-move has captured.
    bool PlayUntilCapture() {
        return PlayUntil([this] { return Last() > 2 && Marks(History.back(), MoveCaptureTop); });
    }
    // The side to move tenders prisoners (the first tender listed).
    bool Tender() {
        const PositionArray tenders = Tenders();
        if (LastRow(tenders) < 1) return false;
        Append(tenders, 1);
        return true;
    }
    // The tender standing last is answered with the answer `pick` (1..n).
    bool Answer(int pick = 1) {
        VortanaEngine engine;
        PositionArray answers;
        engine.ListTenderResponses(History, Last(), answers);
        if (LastRow(answers) < pick) return false;
        Position answer = answers[static_cast<std::size_t>(pick)];
        for (int p = 1; p <= PieceCount; ++p)
            if (answer[p].MoveType == MoveTenderReturned || answer[p].MoveType == MoveAnswerReturned)
                answer[p].Revealed = 0;
        PositionArray single = EmptyPositionArray();
        single.push_back(answer);
        ReplaceLastHistoryRow(single, 1, History, ViewSides{Side::Black, ToMove()});
        return true;
    }
    // Whether the tender standing last may be refused (it is worth less than any answer).
    bool MayRefuse() {
        VortanaEngine engine;
        PositionArray answers;
        engine.ListTenderResponses(History, Last(), answers);
        return TenderPoints(History, Last()) < engine.LowestAnswer();
    }
    // The tender standing last is refused: it leaves the history.
    void Refuse() { History.pop_back(); }

    static bool Marks(const Position& row, int moveType) {
        for (int p = 1; p <= PieceCount; ++p)
            if (row[p].MoveType == moveType) return true;
        return false;
    }

private:
    PositionArray Candidates(GenerationMode mode) {
        PositionArray working = EmptyPositionArray();
        const ViewSides sides{Side::Black, ToMove()};
        LoadWorkingPosition(History, Last(), working, sides);
        PositionArray list;
        const int first = FirstPieceOf(ToMove());
        engine_.GenerateMoves(working, 0, list, first, first + 11, VortanaEngine::IdentityFilter(), mode,
                              History.back());
        return list;
    }
    PositionArray Tenders() {
        PositionArray all = Candidates(GenerationMode::WithTenders);
        PositionArray tenders = EmptyPositionArray();
        for (int r = 1; r <= LastRow(all); ++r)
            if (Marks(all[static_cast<std::size_t>(r)], MoveTendered))
                tenders.push_back(all[static_cast<std::size_t>(r)]);
        return tenders;
    }
    void Append(const PositionArray& list, int row) {
        AppendHistoryRow(list, row, History, ViewSides{Side::Black, Opponent(ToMove())});
    }

    VortanaEngine engine_;
    SeededRandom random_;
};

// Whether two histories hold the same game: every field a record carries,
// row by row. The view codes are left out: they depend on who looks.
inline bool SameHistory(const PositionArray& a, const PositionArray& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t r = 1; r < a.size(); ++r) {
        if (!SameMoveFields(a[r], b[r])) return false;
        for (int p = 1; p <= PieceCount; ++p)
            if (a[r][p].Revealed != b[r][p].Revealed) return false;
    }
    return true;
}

// The record of an e-mail game between Bert (Black, password "blackpw") and
// Wendy (White, password "whitepw") with `history` and `phase`.
inline GameRecord EmailRecord(PositionArray history, GamePhase phase, const std::string& name = "Friday match") {
    GameRecord record;
    record.GameName = name;
    record.WhiteName = "Wendy";
    record.BlackName = "Bert";
    record.WhitePassword = ScrambleText("whitepw", name);
    record.BlackPassword = ScrambleText("blackpw", name);
    record.Type = GameType::Email;
    record.Phase = phase;
    record.Comments = "Your move, friend.";
    record.History = std::move(history);
    return record;
}

// The record of a game against the computer, the human playing `human`.
inline GameRecord ComputerRecord(PositionArray history, Side human, const std::string& name = "Lunch game") {
    GameRecord record;
    const PlayerIdentities who = ComputerGameIdentities(name, "Ann", human);
    record.GameName = name;
    record.WhiteName = who.WhiteName;
    record.BlackName = who.BlackName;
    record.WhitePassword = who.WhitePassword;
    record.BlackPassword = who.BlackPassword;
    record.Type = GameType::Computer;
    record.Phase = GamePhase::Playing;
    record.History = std::move(history);
    return record;
}

}  // namespace vortana::testing
