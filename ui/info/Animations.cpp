/*
 * Builds the scripted Animation for each page of the information window with ScriptBuilder. Most
 * scripts start from a cleared stage with a title and manual text, put pieces by number into stage
 * slots, then chain marks, lifts, hops, drops, captures, tints and claims with pauses in between.
 * Later calls name pieces by slot number, not piece number, so each script must track which slot
 * holds which piece. The public functions pick a script by animation number, marker, topic or
 * piece. The onboarding and on-board scripts read a position, the engine's generated moves or a
 * reach map to decide what to show.
 */
#include "ui/info/Animations.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/VortanaEngine.h"

namespace vortana::ui {

namespace {

using Kind = RuleClaim::Kind;

// Pieces by number: White Ace 1, Twister 2, Red Mask 3, Blue Mask 4, Reds 5
// and 6, Blues 7 and 8, Mutes 9 to 12; Black's are the same plus 12.
constexpr int WRed = 5, WRed2 = 6, WBlue = 7, WMute = 9, WMute2 = 10, WMute3 = 11, WMute4 = 12;
constexpr int BRed = 17, BRed2 = 18, BMute = 21, BMute2 = 22, BMute3 = 23, BMute4 = 24;

// A builder on a cleared stage headed `title`, the manual showing `text`.
ScriptBuilder Start(const std::string& title, const std::string& text, bool monospace = false) {
    ScriptBuilder b(CleanStage());
    b.Title(title);
    b.Text(text, monospace);
    return b;
}

// The stage's heading over a numbered animation.
std::string StageTitle(int number) {
    // Entry 0 is empty so that animation number n indexes titles[n] directly; the callers here
    // pass only 1 to 12.
    static const char* const titles[] = {"",
                                         "Simple movement",
                                         "Jumping",
                                         "Picking up",
                                         "Dropping off",
                                         "Dropping off and picking up",
                                         "Dropping blanks and weapons",
                                         "Capturing",
                                         "Dropping off subtracts from a capture",
                                         "Picking up adds to a capture",
                                         "Capturing ends a move",
                                         "Capturing straight down",
                                         "A capture stops the unit"};
    // For example, 7 gives "7   Capturing".
    return std::to_string(number) + "   " + titles[number];
}

// Puts pieces on a column, bottom first, each showing its start face, from slot `firstSlot` on.
void Stack(ScriptBuilder& b, int firstSlot, int column, std::initializer_list<int> bottomToTop) {
    int level = 0;
    int slot = firstSlot;
    // Slot and level both advance per piece: Stack(b, 2, 1, {WMute2, WMute3, WBlue}) puts slot 2
    // at level 0, slot 3 at level 1 and slot 4 at level 2 on column 1.
    for (int piece : bottomToTop) b.Place(slot++, piece, StartFace(piece), column, level++);
}

Animation Simple() {
    ScriptBuilder b = Start(StageTitle(1), AnimationText(1));
    Stack(b, 0, 0, {WMute, WRed});
    b.Pause(500);
    b.Mark();
    // Slots 1 and 0 (the Red on its Mute) move as one unit, listed top first.
    b.Hop({1, 0});
    b.Hop({1, 0});
    b.Claim(Kind::LegalMove, 1, "a 2-unit moves two squares");
    return b.Finish();
}

Animation Jumping() {
    ScriptBuilder b = Start(StageTitle(2), AnimationText(2));
    Stack(b, 0, 0, {WMute, WMute2, WRed});
    // Slots continue where the last Stack ended: 0 to 2 are taken, so this stack begins at 3.
    Stack(b, 3, 1, {BMute, BMute2});
    Stack(b, 5, 2, {WMute3});
    b.Pause(500);
    b.Mark();
    b.Lift({2, 1, 0}, 2);
    b.Hop({2, 1, 0});
    b.Hop({2, 1, 0});
    b.Hop({2, 1, 0});
    b.Drop({2, 1, 0}, 2);
    b.Claim(Kind::LegalMove, 2, "a 3-unit jumps over two stacks");
    return b.Finish();
}

Animation PickingUp() {
    ScriptBuilder b = Start(StageTitle(3), AnimationText(3));
    Stack(b, 0, 0, {WMute, WRed});
    Stack(b, 2, 1, {WMute2, WMute3, WBlue});
    b.Pause(500);
    b.Mark();
    b.Lift({1, 0}, 3);
    b.Hop({1, 0});
    b.Pause(300);
    // The unit now also carries slots 4 and 3, the top two pieces of column 1, leaving slot 2
    // behind.
    b.Hop({1, 0, 4, 3});
    b.Drop({1, 0, 4, 3}, 1);
    b.Claim(Kind::LegalMove, 1, "a 2-unit picks up two pieces on its way");
    return b.Finish();
}

Animation DroppingOff() {
    ScriptBuilder b = Start(StageTitle(4), AnimationText(4));
    Stack(b, 0, 0, {WMute, WMute2, WBlue, WRed});
    b.Pause(500);
    b.Mark();
    // Each later hop lists one fewer slot from the bottom, and the dropped slot stays on the
    // square just passed.
    b.Hop({3, 2, 1, 0});
    b.Pause(300);
    b.Hop({3, 2, 1});
    b.Drop({3, 2, 1}, 1);
    b.Pause(300);
    b.Hop({3, 2});
    b.Drop({3, 2}, 1);
    b.Claim(Kind::LegalMove, 3, "a 4-unit moves three squares, leaving a piece on each of the first two");
    return b.Finish();
}

Animation DroppingAndPicking() {
    ScriptBuilder b = Start(StageTitle(5), AnimationText(5));
    Stack(b, 0, 0, {WMute, WBlue, WRed});
    Stack(b, 3, 2, {WMute2});
    b.Pause(500);
    b.Mark();
    b.Hop({2, 1, 0});
    b.Pause(300);
    b.Hop({2, 1});
    b.Pause(300);
    // Slot 3, the lone Mute on column 2, joins the unit.
    b.Hop({2, 1, 3});
    b.Claim(Kind::LegalMove, 2, "a 3-unit drops a piece, then picks one up");
    return b.Finish();
}

Animation BlanksAndWeapons() {
    ScriptBuilder b = Start(StageTitle(6), AnimationText(6));
    // A Red on a Mute tries to leave the Mute on the black piece.
    Stack(b, 0, 0, {WMute, WRed});
    Stack(b, 2, 1, {BRed});
    b.Pause(500);
    b.Mark();
    b.Lift({1, 0}, 1);
    b.Hop({1, 0});
    b.Hop({1});
    b.Drop({1}, 2);
    // Slot 0, the blank Mute left on the black Red, is marked illegal.
    b.Tint({0}, PieceTint::Illegal);
    b.Claim(Kind::IllegalMove, 1, "a blank piece dropped on a free enemy piece");
    b.Pause(1500);
    // A Mute on a Red leaves the Red there.
    b.Park({0, 1});
    Stack(b, 3, 0, {WRed2, WMute2});
    b.Pause(800);
    b.Mark();
    b.Lift({4, 3}, 1);
    b.Hop({4, 3});
    b.Hop({4});
    b.Drop({4}, 2);
    // Slot 3, the Red left on the black Red, is marked legal.
    b.Tint({3}, PieceTint::Legal);
    b.Claim(Kind::LegalMove, 4, "a weapon dropped on a free enemy piece");
    b.Pause(1000);
    return b.Finish();
}

Animation Capturing() {
    ScriptBuilder b = Start(StageTitle(7), AnimationText(7));
    Stack(b, 0, 0, {WMute, WRed});
    Stack(b, 2, 2, {BMute, BRed});
    b.Pause(500);
    b.Mark();
    b.Hop({1, 0});
    b.Lift({1, 0}, 2);
    b.Hop({1, 0});
    // Slots 3 and 2 are the whole black stack on column 2.
    b.Capture({3, 2});
    b.Drop({1, 0}, 2);
    b.Claim(Kind::LegalMove, 1, "a 2-unit lands on a 2-unit and captures both");
    return b.Finish();
}

Animation DroppingSubtracts() {
    ScriptBuilder b = Start(StageTitle(8), AnimationText(8));
    Stack(b, 0, 0, {WMute, WMute2, WRed});
    Stack(b, 3, 2, {BMute, BRed});
    b.Pause(500);
    b.Mark();
    b.Hop({2, 1, 0});
    b.Pause(300);
    b.Hop({2});
    // Only slot 4, the black Red on top, is captured; slot 3 stays.
    b.Capture({4});
    b.Drop({2}, 1);
    b.Claim(Kind::LegalMove, 2, "a 3-unit leaves two pieces and captures one");
    return b.Finish();
}

Animation PickingAdds() {
    ScriptBuilder b = Start(StageTitle(9), AnimationText(9));
    Stack(b, 0, 0, {WMute, WRed});
    Stack(b, 2, 1, {WMute2});
    Stack(b, 3, 2, {BMute, BMute2, BRed});
    b.Pause(500);
    b.Mark();
    b.Lift({1, 0}, 1);
    b.Hop({1, 0});
    b.Pause(300);
    b.Lift({1, 0, 2}, 3);
    b.Hop({1, 0, 2});
    // Slots 5, 4 and 3 are all three black pieces.
    b.Capture({5, 4, 3});
    b.Drop({1, 0, 2}, 3);
    b.Claim(Kind::LegalMove, 1, "a 2-unit picks up a piece and captures three");
    return b.Finish();
}

Animation CapturingEnds() {
    ScriptBuilder b = Start(StageTitle(10), AnimationText(10));
    Stack(b, 0, 0, {WMute, WMute2, WRed});
    Stack(b, 3, 1, {BMute});
    Stack(b, 4, 3, {BRed});
    b.Pause(500);
    b.Mark();
    b.Lift({2, 1, 0}, 1);
    b.Hop({2, 1, 0});
    b.Hop({2, 1, 0});
    b.Hop({2, 1, 0});
    // Slot 4 is the black Red on column 3; the Mute in slot 3 on column 1 is jumped over and not
    // captured.
    b.Capture({4});
    b.Drop({2, 1, 0}, 1);
    b.Claim(Kind::LegalMove, 2, "a 3-unit jumps over an enemy piece and captures where it stops");
    return b.Finish();
}

Animation StraightDown() {
    ScriptBuilder b = Start(StageTitle(11), AnimationText(11));
    Stack(b, 0, 1, {BMute, BMute2, BMute3, WRed});
    b.Pause(500);
    b.Mark();
    // Slot 2 is the black Mute directly under the white Red in slot 3.
    b.Capture({2});
    b.Drop({3}, 1);
    b.Claim(Kind::LegalMove, 3, "a white piece on three black pieces captures the one under it");
    return b.Finish();
}

Animation CaptureStops() {
    ScriptBuilder b = Start(StageTitle(12), AnimationText(12));
    Stack(b, 0, 0, {WMute, WRed});
    Stack(b, 2, 1, {BMute, BMute2, BRed});
    b.Pause(500);
    b.Mark();
    b.Lift({1, 0}, 3);
    b.Hop({1, 0});
    // The top two black pieces (slots 4 and 3) are captured, and slot 2 stays under the unit.
    b.Capture({4, 3});
    b.Drop({1, 0}, 2);
    b.Claim(Kind::LegalMove, 1, "a 2-unit lands on a stack, captures two and stops");
    return b.Finish();
}

Animation HowToStartAnimation() {
    ScriptBuilder b = Start("Black opens, then White", TopicText(InfoTopic::HowToStart));
    b.Pause(500);
    // Black's opening 2-stack on an edge square, then White's on another.
    b.DropIn(0, BMute, Face::Blank, 0, 0);
    b.Pause(200);
    b.DropIn(1, BRed, Face::Red, 0, 1);
    b.Pause(800);
    b.DropIn(2, WBlue, Face::Blue, 3, 0);
    b.Pause(200);
    b.DropIn(3, WMute, Face::Blank, 3, 1);
    return b.Finish();
}

Animation ObjectAnimation() {
    ScriptBuilder b = Start("Six in a row, or six prisoners", TopicText(InfoTopic::Object));
    b.Pause(500);
    // A six-stack, built one onboarding at a time.
    const int builders[] = {WMute, WMute2, WBlue, WMute3, WMute4, WRed};
    for (int level = 0; level < 6; ++level) {
        const int piece = builders[level];
        b.DropIn(level, piece, StartFace(piece), 1, level);
        b.Pause(150);
    }
    // All six slots of the finished stack are highlighted.
    b.Tint({0, 1, 2, 3, 4, 5}, PieceTint::Highlight);
    b.ClaimResult(GameOutcome::WhiteBySixStack, "six white pieces in a row");
    b.Pause(1500);
    // The six slots are freed before the capture scene reuses slots 0 to 8.
    b.Park({0, 1, 2, 3, 4, 5});
    // Six captures, three at a time.
    Stack(b, 0, 0, {WMute, WMute2, WRed});
    Stack(b, 3, 1, {BMute, BMute2, BRed});
    Stack(b, 6, 3, {BMute3, BMute4, BRed2});
    b.Pause(800);
    b.Mark();
    b.Lift({2, 1, 0}, 3);
    b.Hop({2, 1, 0});
    b.Capture({5, 4, 3});
    b.Drop({2, 1, 0}, 3);
    b.Claim(Kind::LegalMove, 2, "a 3-unit captures three");
    b.Pause(800);
    b.Mark();
    b.Hop({2, 1, 0});
    b.Lift({2, 1, 0}, 3);
    b.Hop({2, 1, 0});
    b.Capture({8, 7, 6});
    b.Drop({2, 1, 0}, 3);
    b.Claim(Kind::LegalMove, 2, "the 3-unit captures three more");
    b.ClaimResult(GameOutcome::WhiteByCapture, "six black prisoners");
    b.Pause(500);
    return b.Finish();
}

// Where a white piece may be onboarded on stacks of both colours, every
// height tried in turn, each judged by move generation.
Animation OnboardingAnimation() {
    ScriptBuilder b = Start("Where a white piece may be onboarded", TopicText(InfoTopic::Onboarding));
    Stack(b, 0, 1, {BMute, WMute});
    Stack(b, 2, 2, {WMute2, BMute2});
    Stack(b, 4, 3, {BMute3, BMute4});
    // Slots 0 to 5 hold the three stacks, so the piece being tried goes into slot 6.
    constexpr int newcomer = WMute4;
    constexpr int newcomerSlot = 6;
    b.Pause(800);

    VortanaEngine engine;
    for (int column = 0; column < stage::Columns; ++column) {
        std::vector<int> onColumn;  // slots, bottom first
        // Levels are scanned upward until the first one with no shown piece; for each level every
        // slot is checked, and the last match wins.
        for (int level = 0;; ++level) {
            int found = -1;
            for (int slot = 0; slot < stage::Slots; ++slot) {
                const StagePiece& s = b.State().Pieces[static_cast<std::size_t>(slot)];
                if (s.Shown && s.Column == column && s.Level == level) found = slot;
            }
            if (found < 0) break;
            onColumn.push_back(found);
        }
        PositionArray source = EmptyPositionArray();
        source[0] = StagePosition(b.State());
        PositionArray list;
        // Row 0 of the source holds the current stage position; the engine fills `list` with
        // positions for the newcomer, read below from row 1.
        engine.GenerateMoves(source, 0, list, newcomer, newcomer, GenerationMode::MovesOnly, source[0]);
        // Levels run from 0 up to the stack's size inclusive, so every height from the bottom to
        // the top is tried; an empty column tries only level 0.
        for (int level = 0; level <= static_cast<int>(onColumn.size()); ++level) {
            bool legal = false;
            for (int r = 1; r <= LastRow(list); ++r) {
                const PieceRecord& at = list[static_cast<std::size_t>(r)][newcomer];
                // The column number is compared directly with the square, and heights are
                // one-based: level 0 on column 1 matches Square 1, Height 1.
                legal = legal || (at.Square == column && at.Height == level + 1);
            }
            b.Mark();
            // The pieces at and above the tried level are lifted to make room and dropped back
            // after, so each trial starts from the same stack.
            const std::vector<int> above(onColumn.begin() + level, onColumn.end());
            b.Lift(above, 1);
            b.Place(newcomerSlot, newcomer, Face::Blank, column, level);
            b.Tint({newcomerSlot}, legal ? PieceTint::Legal : PieceTint::Illegal);
            b.Claim(legal ? Kind::LegalOnboard : Kind::IllegalOnboard, newcomerSlot,
                    "onboarding at height " + std::to_string(level + 1));
            b.Pause(700);
            b.Park({newcomerSlot});
            b.Drop(above, 1);
            b.Pause(150);
        }
    }
    return b.Finish();
}

// Every kind in the colour of `side`, laid out like the reserve: the four
// two-faced pieces above, Red, Blue and Mute below, each with both markers.
void PlaceEveryKind(ScriptBuilder& b, Side side, std::optional<PieceKind> highlight, bool values) {
    constexpr PieceKind kinds[] = {PieceKind::Ace, PieceKind::Twister, PieceKind::RedMask, PieceKind::BlueMask,
                                   PieceKind::Red, PieceKind::Blue,    PieceKind::Mute};
    // The first four kinds go at level 6 in columns 0 to 3, the last three at level 2 in columns 0
    // to 2; for example i = 5 (Blue) goes to column 1, level 2.
    for (int i = 0; i < 7; ++i) {
        const int piece = PieceOf(side, kinds[i]);
        const int column = i < 4 ? i : i - 4;
        const int level = i < 4 ? 6 : 2;
        b.Place(i, piece, StartFace(piece), column, level);
        b.Markers(i, true, true);
        b.Caption(i, values ? PieceName(piece) + " " + std::to_string(PieceValue(piece)) : PieceName(piece));
        // Comparing with an empty optional never matches, so nothing is tinted when no highlight
        // is given.
        if (kinds[i] == highlight) b.Tint({i}, PieceTint::Highlight);
    }
}

Animation StillTopic(InfoTopic topic, const std::string& title, bool everyKind, bool values) {
    // Only the official rules text is shown in the monospace font.
    ScriptBuilder b = Start(title, TopicText(topic), topic == InfoTopic::OfficialRules);
    if (everyKind) PlaceEveryKind(b, Side::White, std::nullopt, values);
    return b.Finish();
}

// A topic without an animation of its own still gets a small scene.
Animation SceneTopic(InfoTopic topic, const std::string& title) {
    ScriptBuilder b = Start(title, TopicText(topic));
    switch (topic) {
    case InfoTopic::ReadFirst:
        Stack(b, 0, 1, {WMute, WMute2, WRed});
        Stack(b, 3, 2, {BMute, BRed});
        break;
    case InfoTopic::Movement:
        Stack(b, 0, 0, {WMute, WMute2, WRed});
        Stack(b, 3, 2, {BMute, BRed});
        break;
    case InfoTopic::Strategy:
        // Two Reds guarding each other beside a black unit.
        Stack(b, 0, 1, {WRed});
        Stack(b, 1, 2, {WRed2});
        Stack(b, 2, 3, {BMute, BMute2, BRed});
        break;
    // Other topics get only their title and text.
    default: break;
    }
    return b.Finish();
}

}  // namespace

Animation WelcomeAnimation() {
    ScriptBuilder b = Start("Welcome to Vortana", WelcomeText());
    Stack(b, 0, 1, {WMute, WMute2, WRed});
    b.Pause(300);
    b.Hop({2, 1, 0});
    return b.Finish();
}

Animation NumberedAnimation(int number) {
    switch (number) {
    case 1: return Simple();
    case 2: return Jumping();
    case 3: return PickingUp();
    case 4: return DroppingOff();
    case 5: return DroppingAndPicking();
    case 6: return BlanksAndWeapons();
    case 7: return Capturing();
    case 8: return DroppingSubtracts();
    case 9: return PickingAdds();
    case 10: return CapturingEnds();
    case 11: return StraightDown();
    case 12: return CaptureStops();
    // Any other number gives an empty script with no title or text.
    default: return ScriptBuilder(CleanStage()).Finish();
    }
}

Animation MarkerAnimation(Marker marker) {
    static const char* const titles[] = {"Blue marker: diagonal", "Red marker: straight",
                                         "Orange marker: the Twister's hop", "Blank marker: both ways"};
    // Titles are picked by the marker's integer value.
    ScriptBuilder b = Start(titles[static_cast<int>(marker)], MarkerText(marker));
    int top = WMute3;
    Face face = Face::Blank;
    Rgb colour = MapColour::BlankMarker;
    switch (marker) {
    case Marker::Blue: top = WBlue, face = Face::Blue, colour = MapColour::BlueMarker; break;
    case Marker::Red: top = WRed, face = Face::Red, colour = MapColour::RedMarker; break;
    // Piece 2 is White's Twister in the numbering above.
    case Marker::Twister: top = 2, face = Face::Twister, colour = MapColour::TwisterMarker; break;
    case Marker::Blank: break;
    }
    b.Place(0, WMute, Face::Blank, 1, 0);
    b.Place(1, WMute2, Face::Blank, 1, 1);
    b.Place(2, top, face, 1, 2);
    // From B2, the board's second square of its second rank.
    constexpr int from = 5;
    b.MapSquare(from, MapColour::Start);
    b.Pause(500);
    // The Twister's pattern is shown in two steps, the others in three.
    const int steps = face == Face::Twister ? 2 : 3;
    for (int step = 1; step <= steps; ++step) {
        for (int d = 1; d <= 8; ++d) {
            // Results of SquareCount or more are skipped.
            const int square = MoveLines()(step, d, face, from);
            if (square >= SquareCount) continue;
            // A Twister's first-step squares get their own passed colour.
            b.MapSquare(square, face == Face::Twister && step == 1 ? MapColour::TwisterPassed : colour);
        }
        b.Pause(500);
    }
    return b.Finish();
}

Animation TopicAnimation(InfoTopic topic) {
    switch (topic) {
    case InfoTopic::HowToStart: return HowToStartAnimation();
    case InfoTopic::Object: return ObjectAnimation();
    case InfoTopic::Onboarding: return OnboardingAnimation();
    case InfoTopic::Pieces: return StillTopic(topic, "The seven kinds of piece", true, false);
    case InfoTopic::PrisonerExchange: return StillTopic(topic, "Points in an exchange", true, true);
    case InfoTopic::OfficialRules: return StillTopic(topic, "The pieces and their points", true, true);
    case InfoTopic::Movement: return SceneTopic(topic, "Click a number below to play it");
    case InfoTopic::ReadFirst: return SceneTopic(topic, "Vortana in a nutshell");
    case InfoTopic::Strategy: return SceneTopic(topic, "Two Reds guard each other");
    default: return StillTopic(topic, TopicCaption(topic), false, false);
    }
}

Animation GamePieceHintAnimation() { return Start("Drag a piece to the info booth", GamePieceHint()).Finish(); }

Animation OffBoardAnimation(int piece) {
    ScriptBuilder b =
        Start(std::string(IsWhitePiece(piece) ? "White's" : "Black's") + " pieces, kind by kind", OffBoardText(piece));
    PlaceEveryKind(b, SideOfPiece(piece), KindOf(piece), true);
    return b.Finish();
}

Animation OnBoardAnimation(const Position& shown, const ReachMap& reach, int piece, Side localSide) {
    ScriptBuilder b = Start("The stack of your " + PieceName(piece), OnBoardText(piece));
    const int square = shown[piece].Square;
    std::vector<int> stack;  // pieces bottom first
    // Pieces are gathered by height, then by piece number, so `stack` lists the column bottom
    // first.
    for (int h = 1; h <= MaxHeight; ++h) {
        for (int p = 1; p <= PieceCount; ++p) {
            if (shown[p].Square == square && shown[p].Height == h) stack.push_back(p);
        }
    }
    // The stage holds eleven levels; of a taller stack the top eleven are shown.
    const int shownLevels = std::min<int>(static_cast<int>(stack.size()), stage::TopLevel + 1);
    const int skipped = static_cast<int>(stack.size()) - shownLevels;
    b.MapSquare(square, MapColour::Start);
    for (int level = 0; level < shownLevels; ++level) {
        const int p = stack[static_cast<std::size_t>(skipped + level)];
        const bool own = SideOfPiece(p) == localSide;
        // Only the stack's real top piece counts as top, even when lower pieces are skipped.
        const bool top = skipped + level == static_cast<int>(stack.size()) - 1;
        b.Place(level, p, shown[p].Weapon, 1, level, false);
        // Own pieces show both markers; of the opponent's pieces only the top one shows its first
        // marker.
        b.Markers(level, own || top, own);
        if (p == piece) {
            b.Tint({level}, PieceTint::Highlight);
            b.Caption(level, PieceName(p), true);
        }
        b.Pause(80);
    }
    // The reach colours overwrite the whole map at the end, including the start square set above.
    const auto colours = ReachColours(reach);
    for (int s = 0; s < SquareCount; ++s) b.MapSquare(s, colours[static_cast<std::size_t>(s)]);
    return b.Finish();
}

std::array<Rgb, SquareCount> ReachColours(const ReachMap& reach) {
    std::array<Rgb, SquareCount> out{};
    for (int s = 0; s < SquareCount; ++s) {
        // Each square's mark gets its map colour.
        switch (reach[static_cast<std::size_t>(s)]) {
        case ReachMark::None: out[static_cast<std::size_t>(s)] = MapColour::Empty; break;
        case ReachMark::Start: out[static_cast<std::size_t>(s)] = MapColour::Start; break;
        case ReachMark::Move: out[static_cast<std::size_t>(s)] = MapColour::Move; break;
        case ReachMark::Capture: out[static_cast<std::size_t>(s)] = MapColour::Capture; break;
        }
    }
    return out;
}

}  // namespace vortana::ui
