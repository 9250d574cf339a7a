#pragma once
// What the window paints for one row of a position array: where each of the 24
// pieces goes, which picture it shows, whether the player can take hold of it,
// the square colours of the half-move that produced the row and the prisoner
// captions. Pure data; the window turns it into pixels and nothing else.

#include <array>
#include <string>
#include <vector>

#include "engine/Position.h"

namespace vortana {

enum class PiecePlace {
    Parked,        // not part of the picture
    Board,         // on Square at Level (1 = bottom)
    Reserve,       // the local player's reserve place of its kind, Slot 1..12
    HeldPrisoner,  // enemy piece held by the local player, Slot 1..6
    LostPrisoner,  // the local player's piece held by the opponent, Slot 1..6
};

struct PieceDrawing {
    PiecePlace Place = PiecePlace::Parked;
    int Square = OffBoard;                      // Board: 0..15
    int Level = 0;                              // Board: height in the stack
    int Slot = 0;                               // Reserve 1..12, prisoners 1..6
    vortana::Face Face = vortana::Face::Blank;  // the face it shows (always one of its own while it is drawn)
    bool HiddenFace = false;                    // drawn as a plain disc of its side: its face is not seen
    bool Draggable = false;                     // the player can press it and take hold of it

    bool Visible() const { return Place != PiecePlace::Parked; }
    bool operator==(const PieceDrawing&) const = default;
};

// Plain is the board's own white, a square no half-move marked.
enum class SquareColour { Plain, Yellow, Green, LightGreen, Red, PaleRed };

inline constexpr const char* MoreThanSixCaptured = "More than 6 captured!";

struct PositionDrawing {
    std::array<PieceDrawing, PieceCount + 1> Pieces{};  // 1..24; slot 0 unused
    std::array<SquareColour, SquareCount> Squares{};    // every square Plain by default
    // Pieces in the order they fill the held and lost prisoner slots (at most 6 each).
    std::vector<int> HeldList;
    std::vector<int> LostList;
    // Texts of the lines under the held and the lost prisoners ("" or "More than 6 captured!").
    std::string HeldExtra;
    std::string LostExtra;
    // Captions to show on the held / lost prisoner captions (index 1..6): a tendered prisoner's
    // name and value. Empty leaves that label as it is.
    std::array<std::string, 7> HeldCaptions{};
    std::array<std::string, 7> LostCaptions{};
    // After placing the pieces, hide all twelve prisoner captions.
    bool HidePrisonerCaptions = false;
    bool operator==(const PositionDrawing&) const = default;
};

// Facts about the game that the drawing depends on besides the row itself.
struct DrawingContext {
    GameType Type = GameType::Computer;
    bool CapturesHidden = false;
    // Step 9 of the drawing: the Exchange button is enabled, or a tender waits
    // (GamePhase 5) while the last history row is shown.
    bool KeepPrisonerCaptions = false;
    // The position the local player will play from (the working position):
    // a piece that stands where the row has it is drawn with the face it has
    // there, so that a piece turned over but not yet played shows the face it
    // will be played with. Null draws the row as it is.
    const Position* PlayedFaces = nullptr;
};

// The caption of a tendered prisoner: its name, CR, its value and " point(s)".
std::string PrisonerCaption(int piece);

// Draws row `row` of `table`. The rows must carry view codes (SetViewCodes).
// The square colours also read `row - 1` when the table has it. Any content,
// however damaged, gives a drawing; nothing is read out of bounds.
PositionDrawing ComputeDrawing(const PositionArray& table, int row, const DrawingContext& context);
// Draws a position held on its own, as the only row of a table.
PositionDrawing ComputeDrawing(const Position& position, const DrawingContext& context);

// The colours a review gives the squares of half-move `row` made from
// `before`: the words that describe it name these colours.
std::array<SquareColour, SquareCount> HalfMoveColours(const Position& before, const Position& row);

}  // namespace vortana
