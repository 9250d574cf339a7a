/*
 * Checks positions and game histories. CheckHistory runs CheckRow over rows 1 onward and returns
 * the first rule a candidate row breaks; these rules cover stacking, prisoners and mixes of move
 * types. CompareHistories lists field differences between two histories. CheckInvariants tests one
 * position against the value ranges and stack shape the engine relies on. None of the checks
 * changes its input, and an empty result means nothing was found.
 */
#include "engine/RowAccess.h"
#include "engine/VortanaEngine.h"

namespace vortana {

namespace {

// Two passes are needed because the move-type rules at the end depend on whether any piece in the
// row was onboarded or took part in an exchange. The first pass collects those flags before any
// piece is judged. Only the first failure found is returned.
std::optional<std::string> CheckRow(const Position& p) {
    bool anyOnboard = false;
    bool anyExchange = false;
    for (int j = 1; j <= PieceCount; ++j) {
        const int t = p[j].MoveType;
        if (t == MoveOnboarded) anyOnboard = true;
        if (t == MoveTendered || t == MoveTenderReturned || t == MoveAnswerReturned) anyExchange = true;
    }
    bool whiteTendered = false;
    bool blackTendered = false;
    for (int j = 1; j <= PieceCount; ++j) {
        const PieceRecord& r = p[j];
        if (r.Square == OffBoard && r.Height > 0) return "Square 16 Height > 0 Error";
        if (r.Square < OffBoard && r.Height <= 0) return "Zero Height on board Error";
        // A stack is unbroken when every piece above height 1 has another piece on the same square
        // exactly one height below it. For example, heights 1, 2 and 4 fail at 4.
        if (r.Square < OffBoard && r.Height > 1) {
            bool below = false;
            for (int k = 1; k <= PieceCount && !below; ++k) {
                below = k != j && p[k].Square == r.Square && p[k].Height == r.Height - 1;
            }
            if (!below) return "Gap in stack Error";
        }
        // A prisoner must be off the board and have no height.
        if (r.Prisoner < NotPrisoner && r.Square != OffBoard) return "Prisoner also on square.";
        if (r.Prisoner < NotPrisoner && r.Height > 0) return "Prisoner also has board height.";
        if (CodeNumber(r.Weapon) > CodeNumber(Face::Twister)) return "Weapon > 3 error";
        // The two flags build up across pieces, so the error is raised at the first tendered piece
        // of the second army.
        if (r.MoveType == MoveTendered) {
            (IsWhitePiece(j) ? whiteTendered : blackTendered) = true;
            if (whiteTendered && blackTendered) return "Tendered Prisoners from different armys.";
        }
        // An onboarding row must leave every other piece MoveUnchanged.
        if (r.MoveType == MoveOnboarded) {
            for (int k = 1; k <= PieceCount; ++k) {
                if (k != j && p[k].MoveType != MoveUnchanged) return "MoveType Incompatibility with Onboard.";
            }
        }
        if (r.MoveType == MoveMoved && anyOnboard) return "MoveType 2 mixed with Onboard.";
        if (r.MoveType == MoveMoved && anyExchange) return "MoveType 2 mixed with Prisoner Exchange.";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckHistory(const PositionArray& history) {
    // Row 0 is never checked, and the message of the first failing row ends the scan.
    for (int row = 1; row <= LastRow(history); ++row) {
        if (auto message = CheckRow(history[static_cast<std::size_t>(row)])) return message;
    }
    return std::nullopt;
}

std::vector<std::string> CompareHistories(const PositionArray& first, const PositionArray& second) {
    std::vector<std::string> messages;
    if (LastRow(first) != LastRow(second)) messages.emplace_back("CompareArrays Not Same Size");
    // Rows the second array lacks are never read: only the common rows are compared.
    const int last = std::min(LastRow(first), LastRow(second));
    // Each piece yields at most one message, for its first differing field in the order square,
    // height, Prisoner, Army, Weapon, MoveType.
    for (int row = 1; row <= last; ++row) {
        const Position& a = first[static_cast<std::size_t>(row)];
        const Position& b = second[static_cast<std::size_t>(row)];
        for (int j = 1; j <= PieceCount; ++j) {
            const PieceRecord& x = a[j];
            const PieceRecord& y = b[j];
            if (x.Square != y.Square)
                messages.emplace_back("square error");
            else if (x.Height != y.Height)
                messages.emplace_back("height error");
            else if (x.Prisoner != y.Prisoner)
                messages.emplace_back("Prisoner error");
            else if (x.Army != y.Army)
                messages.emplace_back("Army error");
            else if (x.Weapon != y.Weapon)
                messages.emplace_back("Weapon error");
            else if (x.MoveType != y.MoveType)
                messages.emplace_back("movetype error");
        }
    }
    return messages;
}

// Checks each field's range first and only then the stack shape. The shape check uses tallies kept
// per square while the pieces are scanned.
std::optional<std::string> CheckInvariants(const Position& p) {
    auto at = [](int j, const std::string& what) { return "piece " + std::to_string(j) + ": " + what; };
    int count[SquareCount][MaxHeight + 1] = {};
    int highest[SquareCount] = {};
    int pieces[SquareCount] = {};
    for (int j = 1; j <= PieceCount; ++j) {
        const PieceRecord& r = p[j];
        if (r.Square < 0 || r.Square > OffBoard) return at(j, "square " + std::to_string(r.Square) + " outside 0..16");
        if (r.Height < 0 || r.Height > MaxHeight) return at(j, "height " + std::to_string(r.Height) + " outside 0..24");
        if (r.Prisoner < 1 || r.Prisoner > NotPrisoner) return at(j, "prisoner field outside 1..25");
        if (!IsKnownFace(r.Weapon)) return at(j, "weapon outside 0..3");
        if (!HasFace(j, r.Weapon)) {
            return at(j, "shows face " + std::to_string(CodeNumber(r.Weapon)) + " which it does not have");
        }
        // Valid move types run from MoveOnboarded to MoveOpening, plus MoveUnchanged. Anything
        // between MoveOpening and MoveUnchanged is rejected.
        if (r.MoveType < MoveOnboarded || r.MoveType > MoveUnchanged ||
            (r.MoveType > MoveOpening && r.MoveType < MoveUnchanged))
            return at(j, "unknown move type");
        if (r.Revealed != 0 && r.Revealed != 1) return at(j, "revealed flag outside 0..1");
        if (r.Square == OffBoard) {
            if (r.Height != 0) return at(j, "off the board with a height");
        } else {
            if (r.Height < 1) return at(j, "on the board without a height");
            if (r.Prisoner != NotPrisoner) return at(j, "a prisoner on the board");
            // Tallies pieces per square and height, so a second piece at the same height is
            // reported as soon as it is met.
            if (++count[r.Square][r.Height] > 1) {
                return at(j, "shares height " + std::to_string(r.Height) + " on square " + std::to_string(r.Square));
            }
            highest[r.Square] = std::max<int>(highest[r.Square], r.Height);
            ++pieces[r.Square];
        }
    }
    // Once no two pieces share a height, a stack has no gap exactly when its highest height equals
    // its piece count. Heights 1, 2, 4 give highest 4 with 3 pieces and fail; heights 1, 2, 3
    // pass.
    for (int s = 0; s < SquareCount; ++s) {
        if (highest[s] != pieces[s]) return "square " + std::to_string(s) + ": gap in the stack";
    }
    return std::nullopt;
}

}  // namespace vortana
