#include "play/ExampleCommentary.h"

namespace vortana {

std::string ExampleCommentary(int row) {
    switch (row) {
        case 1:
            return std::string("Black always moves first and starts by placing two pieces in a stack ") +
                   "on a perimeter square.  Here Black opened with a Red Mask on top of a Mute, but any two " +
                   "pieces may form an opening.  If you view this game as Black, drag the top piece to the " +
                   "info box to learn more about it.";
        case 2:
            return std::string("White goes second and places a two piece unit on an empty perimeter ") +
                   "square.  White chose a Mute on top of a Blue.  From now on pieces come into play one at " +
                   "a time.  Only the top face of a stack is revealed; what lies underneath stays hidden.";
        case 3:
            return std::string("From this point in the game forward, a player can either place another ") +
                   "piece on the board (Onboard) or move a unit that is already there.  Black onboards a " +
                   "Blue, which threatens White's opening unit along a diagonal.";
        case 4:
            return std::string("White moves a unit instead of Onboarding another piece.") +
                   "  A unit travels as many squares as it has pieces, and it may drop pieces off along " +
                   "the way.  A dropped piece pins the enemy piece below it.  Nothing is captured this time.";
        case 5:
            return std::string("Black Onboards a Red *inside* his opening two-unit at square A3.") +
                   "  An onboarded piece may go into any stack where it is not covered by an enemy " +
                   "piece; it may not be slipped under an opponent's piece.";
        case 6:
            return std::string("In this move the white unit captures the black piece that was underneath.") +
                   "  A unit can capture by standing where it is.  Only weapons (red, blue or orange " +
                   "tops) capture, and a unit captures as many pieces as it holds.";
        case 7:
            return std::string("This move has some of almost everything.") +
                   "  Black turns the Red Mask over before moving: it becomes a weapon and locks the unit " +
                   "to straight lines.  The unit drops pieces off on the way and captures where it stops.";
        case 8:
            return std::string("On this move white Onboards a Red to protect the Mute.") +
                   "  Onboarding next to a threatened piece is often the cheapest protection.";
        case 9:
            return std::string("Black Onboards his Ace on top of that stack.") +
                   "  He places it blue side up, so it travels along the diagonals.";
        case 10:
            return std::string("In this move white sets up a classic protection scheme by Onboarding a Red ") +
                   "next to his other Red.  The two Reds protect each other and threaten Black's " +
                   "Ace-topped unit.";
        case 11:
            return std::string("Black is going for the win.") +
                   "  He turns the Ace to its red side to travel along a rank and picks up the Red Mask " +
                   "on the way.  Black now threatens a six-stack within two turns.";
        case 12:
            return std::string("White makes a bluff move.") +
                   "  He onboards his Red Mask blank side up, hoping Black takes it for the Twister.";
        case 13:
            return std::string("Black takes a BIG chance and goes for the win.") +
                   "  He onboards a Mute under his 4-unit, betting that White's new piece is not the " +
                   "Twister.";
        case 14:
            return std::string("White is despondent.") +
                   "  He onboards his Ace in front of Black's 5-unit and hopes Black misses the winning " +
                   "onboard.";
        case 15:
            return std::string("BLACK WINS ON 15TH MOVE!!!") +
                   "  Black completes the six-stack by onboarding a Mute on top.";
        default:
            return std::string();
    }
}

}  // namespace vortana
