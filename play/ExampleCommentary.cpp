/*
 * Gives the commentary text shown beside each row of the built-in example game: a switch on the
 * row number returns a fixed paragraph for rows 1 to 15 and an empty string for any other row,
 * including 0 and negative rows. Nothing is kept between calls, so rows may be asked for in any
 * order.
 */
#include "play/ExampleCommentary.h"

namespace vortana {

// Squares are named by column (A to D from the left) and rank (1 to 4 from
// the bottom), as the first commentary explains to the reader.
std::string ExampleCommentary(int row) {
    // Row n's text describes the half-move recorded in row n, so Black's half-moves fall on odd
    // rows and White's on even rows, as the texts themselves say.
    switch (row) {
    case 1:
        // Each text starts as a std::string so that the chain of + can join the string literals
        // after it; two bare literals cannot be added.
        return std::string("Black always moves first and starts by placing two pieces in a stack ") +
               "on a perimeter square.  Here Black opened on square A3 (columns A to D run from left to " +
               "right, ranks 1 to 4 from bottom to top) with a Red Mask, blank side up, on top of a Mute, " +
               "but any two pieces may form an opening.  If you view this game as Black, drag the top " +
               "piece to the info box to learn more about it.";
    case 2:
        return std::string("White goes second and places a two piece unit on an empty perimeter ") +
               "square.  White chose a Mute on top of a Blue, on D2.  From now on pieces come into play " +
               "one at a time.  Only the top face of a stack is revealed; what lies underneath stays " + "hidden.";
    case 3:
        return std::string("From this point in the game forward, a player can either place another ") +
               "piece on the board (Onboard) or move a unit that is already there.  Black onboards a " +
               "Blue on C3, which threatens White's opening unit along a diagonal.";
    // Rows 4 and 6 belong together: the Blue dropped here pins Black's Blue on C3, and row 6's
    // text has White capture it without the unit moving.
    case 4:
        return std::string("White moves a unit instead of Onboarding another piece.") +
               "  A unit travels up to as many squares as it has pieces, and it may drop pieces off " +
               "along the way.  White's unit travels diagonally from D2 to B4 and drops its Blue on " +
               "Black's Blue at C3: a dropped piece pins the enemy piece below it.  Nothing is captured " +
               "this time.";
    case 5:
        return std::string("Black Onboards a Red *inside* his opening two-unit at square A3.") +
               "  An onboarded piece may go to the bottom of any square, or directly above or below " +
               "one of its own pieces; it may never be placed on top of, or between, enemy pieces.";
    case 6:
        return std::string("In this move the white unit captures the black piece that was underneath.") +
               "  A unit can capture by standing where it is: White's Blue takes the pinned Black Blue " +
               "on C3.  Only weapons (red, blue or orange tops) capture, and a unit captures up to as " +
               "many pieces as it holds.";
    // Row 7 names pieces and squares from rows 1, 4 and 5, so its text only holds while those
    // earlier rows stay as described.
    case 7:
        return std::string("This move has some of almost everything.") +
               "  Black turns the Red Mask over before moving: it becomes a weapon and locks the unit " +
               "to straight lines.  The unit drops pieces off on the way and captures where it stops: " +
               "it leaves the Mute and the Red on B3, and the Red Mask takes White's Blue on C3.";
    case 8:
        return std::string("On this move white Onboards a Red to protect the Mute.") +
               "  Black's red-topped stack on B3 threatens White's Mute on B4; if it captures there, " +
               "the new Red on A4 can capture right back.";
    // Rows 9 and 11 follow the same Ace: placed blue side up here, then turned to its red side on
    // row 11 to travel along a rank.
    case 9:
        return std::string("Black Onboards his Ace on top of that stack.") +
               "  He places it blue side up, so it travels along the diagonals: the Ace-topped unit " +
               "now threatens White's Red on A4.";
    case 10:
        return std::string("In this move white sets up a classic protection scheme by Onboarding a Red ") +
               "next to his other Red.  The Reds on A3 and A4 protect each other, and the new one " +
               "threatens Black's Ace-topped unit right beside it.";
    case 11:
        return std::string("Black is going for the win.") +
               "  He turns the Ace to its red side to travel along a rank and picks up the Red Mask " +
               "on the way.  His 4-unit now stands on D3, out of reach of White's Reds.  Black now " +
               "threatens a six-stack within two turns.";
    // Row 12's bluff is resolved in row 15's text, which refers to move 12; the two texts must
    // change together.
    case 12:
        return std::string("White makes a bluff move.") +
               "  He onboards his Red Mask blank side up on B2, hoping Black takes it for the Twister: " +
               "a Twister there could turn to its orange side and hop onto Black's stack.";
    case 13:
        return std::string("Black takes a BIG chance and goes for the win.") +
               "  He onboards a Mute under his 4-unit, betting that White's new piece is not the " + "Twister.";
    case 14:
        return std::string("White is despondent.") +
               "  He onboards his Ace in front of Black's 5-unit, on C3, and hopes Black misses the " +
               "winning onboard.";
    case 15:
        return std::string("BLACK WINS ON 15TH MOVE!!!  FACES DOWN WHITE'S BLUFF AT MOVE 12.  To finish ") +
               "the game Black onboards a Mute on top of his 5-unit: six Black pieces in a row make a " + "six-stack.";
    // A row past the end of the example yields no text rather than an error.
    default: return std::string();
    }
}

}  // namespace vortana
