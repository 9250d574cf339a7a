#pragma once
// The information window's stage and map as plain values: twelve piece
// pictures over a row of four squares, a 4 x 4 map of the board and the
// manual text. An animation is a list of frames, each a change of the stage
// followed by a wait; the window plays them with a timer and only paints.
// Everything here is in the stage's own twips (4935 x 2895).

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Position.h"
#include "ui/dialogs/DialogArt.h"

namespace vortana::ui {

namespace stage {
constexpr int Width = 4935;
constexpr int Height = 2895;
constexpr int PieceWidth = 735;
constexpr int PieceHeight = 200;
constexpr int LevelStep = 240;  // the height of one stack level
constexpr int Columns = 4;      // the four squares of the stage
constexpr int SquareTop = 2640;
constexpr int SquareWidth = 975;
constexpr int SquareHeight = 50;
constexpr int Slots = 12;     // piece pictures on the stage
constexpr int TopLevel = 10;  // the highest level that is still on the stage
constexpr int PutAwayLeft = 240;
constexpr int PutAwayTop = 2880;
constexpr int HopRadius = 600;               // half the distance between two squares
constexpr int HopSteps = 60;                 // of 3 degrees each
constexpr int MotionStep = PieceHeight / 5;  // a lift or drop moves this far per frame
constexpr int FrameMs = 10;                  // the wait after every frame of a motion

constexpr int SquareLeft(int column) { return 120 + 1200 * column; }
// Left of a piece centred over a square, and top of a piece at a level (0 = on the board).
constexpr int PieceLeft(int column) { return SquareLeft(column) + SquareWidth / 2 - PieceWidth / 2; }
constexpr int PieceTop(int level) { return 2400 - LevelStep * level; }
}  // namespace stage

// What a piece picture is tinted with.
enum class PieceTint {
    None,
    Captured,   // about to be taken: red
    Legal,      // an allowed place: yellow
    Illegal,    // a forbidden place: purple
    Highlight,  // the piece the page is about
};

struct StagePiece {
    int Piece = 0;                 // 1..24 (its side and kind); 0 for a slot never used
    Face UpperFace = Face::Blank;  // the face on top
    bool Shown = false;            // false: parked out of sight
    int Column = -1;               // 0..3 while shown
    int Level = 0;                 // 0 = on the square
    bool Prisoner = false;         // parked because it was captured
    double Left = stage::PutAwayLeft;
    double Top = stage::PutAwayTop;
    bool UpperMarker = false;  // the band of the upper face
    bool LowerMarker = false;  // the band of the face underneath
    PieceTint Tint = PieceTint::None;
    std::string Caption;  // drawn under the piece (or beside it); empty for none
    bool CaptionBeside = false;

    bool operator==(const StagePiece&) const = default;
};

struct StageState {
    std::array<StagePiece, stage::Slots> Pieces{};
    std::array<Rgb, SquareCount> Map{};  // the 4 x 4 map, square 0 at the bottom left
    std::string Title;                   // what the stage shows, written over it
    std::string Text;                    // the manual text (CR LF line ends)
    bool Monospace = false;              // the text in a fixed-width face (the official rules)

    bool operator==(const StageState&) const = default;
};

namespace MapColour {
constexpr Rgb Empty{255, 255, 255};
constexpr Rgb Start{200, 200, 200};
constexpr Rgb Move{0, 255, 0};
constexpr Rgb Capture{255, 0, 0};
constexpr Rgb BlueMarker{0, 0, 255};
constexpr Rgb RedMarker{255, 0, 0};
constexpr Rgb TwisterMarker{250, 180, 10};
constexpr Rgb TwisterPassed{253, 228, 170};  // the middle square of a dog-leg
constexpr Rgb BlankMarker{214, 188, 140};
}  // namespace MapColour

// Every piece parked, markers and captions hidden, the map white; the text stays.
StageState CleanStage(const std::string& text = {});

// One change of the stage and the wait after it.
struct StageFrame {
    std::vector<std::pair<int, StagePiece>> Pieces;  // slot, new picture
    std::optional<std::array<Rgb, SquareCount>> Map;
    std::optional<std::string> Title;
    std::optional<std::string> Text;
    std::optional<bool> Monospace;
    int WaitMs = 0;
};

void ApplyFrame(StageState& state, const StageFrame& frame);

// What an animation claims about the rules at one of its moments: the move
// from `Before` to `After` of the piece in slot `Mover` is (or is not) a
// legal half-move, or `After` is won as `Result` says.
struct RuleClaim {
    enum class Kind { LegalMove, IllegalMove, LegalOnboard, IllegalOnboard, Result };
    Kind What = Kind::LegalMove;
    StageState Before;
    StageState After;
    int Mover = -1;
    GameOutcome Result = GameOutcome::None;
    std::string Description;
};

struct Animation {
    std::vector<StageFrame> Frames;
    std::vector<RuleClaim> Claims;
    // The stage once every frame is applied to the state it started from.
    StageState End;
};

// The position the stage shows, as the engine sees it: column c is square c
// of the board's bottom rank, level l is height l + 1; captured pieces are
// prisoners and every other piece is in its owner's reserve, start face up.
Position StagePosition(const StageState& state);

// Builds an animation from its moves, keeping track of the stage so that
// every frame holds absolute places.
class ScriptBuilder {
public:
    explicit ScriptBuilder(StageState start);

    const StageState& State() const { return state_; }

    // Instant changes; they show together with the next wait.
    void Text(const std::string& text, bool monospace = false);
    void Place(int slot, int piece, Face face, int column, int level, bool markers = true);
    void Title(const std::string& title);
    void Caption(int slot, const std::string& caption, bool beside = false);
    void Markers(int slot, bool upper, bool lower);
    void Tint(const std::vector<int>& slots, PieceTint tint);
    void Park(const std::vector<int>& slots);
    void MapSquare(int square, Rgb colour);
    void ClearMap();

    // Shows what is pending and waits.
    void Pause(int ms);
    // The slots move together, the first one leading.
    void Hop(const std::vector<int>& slots, int direction = 1);
    void Lift(const std::vector<int>& slots, int levels);
    void Drop(const std::vector<int>& slots, int levels);
    // The pieces turn red, wait a second and leave the stage as prisoners.
    void Capture(const std::vector<int>& slots);
    // A piece comes down from above the stage to `level` of `column`.
    void DropIn(int slot, int piece, Face face, int column, int level);

    // Claims about the rules: the state now is compared with the state at
    // the last Mark() (or the start).
    void Mark();
    void Claim(RuleClaim::Kind kind, int mover, const std::string& description);
    void ClaimResult(GameOutcome result, const std::string& description);

    Animation Finish();

private:
    StagePiece& At(int slot);
    void Changed(int slot);
    void Flush(int waitMs);

    StageState state_;
    StageState marked_;
    StageFrame pending_;
    bool pendingChange_ = false;
    Animation out_;
};

}  // namespace vortana::ui
