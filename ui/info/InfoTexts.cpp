/*
 * Builds every text the information window shows: the nine topic pages and their button captions,
 * the welcome and hint texts, the title and explanation of each numbered animation, the four
 * marker texts and the two descriptions of a dragged piece. Helpers in the anonymous namespace
 * each return one topic page, and the public functions choose among them with switches on
 * InfoTopic, the animation number or Marker. Each text puts a heading first, breaks lines with a
 * carriage return and line feed, and leaves an empty line between paragraphs. Nothing is cached;
 * every call assembles a new string. The piece texts take a piece number and get its kind, colour,
 * name and value from the engine.
 */
#include "ui/info/InfoTexts.h"

#include "engine/Position.h"

namespace vortana::ui {

namespace {

// Each line break in these texts is a carriage return followed by a line feed, so a text box that
// needs both characters shows every break. Any new text should use NL or Para rather than a bare
// "\n", or its breaks will differ from the rest.
constexpr const char* NL = "\r\n";
// One empty line between paragraphs. It is a std::string rather than a literal, so `"text" + Para`
// is a string concatenation, and a chain that starts with a literal still builds a std::string.
// Adjacent literals with no Para between them are joined by the compiler instead.
const std::string Para = std::string(NL) + NL;

// A piece's name and its points, held together on one line wherever the text wraps.
std::string Points(const std::string& name, int value) {
    // Collects the name one character at a time, with every ordinary space replaced by a no-break
    // space.
    std::string bound;
    // Only the ASCII space (' ') is replaced; tabs and other characters are copied unchanged.
    // Example: "Red Mask" becomes "Red", no-break space, "Mask".
    for (char c : name) bound += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    // A final no-break space joins the value to the name. For Points("Blue Mask", 8) the result is
    // "Blue", no-break space, "Mask", no-break space, "8": a single unbreakable word for the
    // wrapping.
    return bound + "\u00A0" + std::to_string(value);
}

// First topic page: the game in brief, then a short guide to the reserve, the info booth, the
// review buttons, the example game, play by e-mail and the other buttons. Its heading "Read First"
// is the same text as the caption in TopicCaption, and WelcomeText refers to the button by that
// name.
std::string ReadFirst() {
    return std::string("Read First") + Para +
           "Vortana is a game of stacking and bluffing for two players, White and Black, on a board of "
           "four by four squares.  Each player has twelve pieces.  Every piece carries a marker on each of "
           "its two sides; the marker on top tells how the piece travels and whether it can capture.  You "
           "build stacks, move them, capture enemy pieces and bluff about what lies hidden under a blank "
           "top.  Make a stack of six of your pieces, or capture six enemy pieces, and you win." +
           Para +
           "Your pieces.  The pieces you have not yet brought onto the board wait to the right of the "
           "board in three rows: the Ace, the Twister, the Red Mask and the Blue Mask across the top row, "
           "the two Reds and the two Blues in the second row and the four Mutes in the third.  Only the "
           "four pieces of the top row have two different sides; double-click one of them to turn it "
           "over.  Prisoners, the pieces captured by either side, are shown above and below." +
           Para +
           "The info booth.  Click the green info booth on the main window (or its question mark) to open "
           "this window.  Drag one of your pieces onto the booth and this window tells you about it: a "
           "piece from your reserve is described, and for a piece on the board the map here shows every "
           "square it can move to (green), every square where it can capture (red) and where it stands "
           "(grey)." +
           Para +
           "Reviewing games.  The buttons under the board step through the game: Backward and Forward go "
           "one half-move back or on, |<< goes to the first position and >>| back to the last, where play "
           "goes on.  Each position comes with a description of the half-move that led to it." +
           Para +
           "The example game.  Choose Example Game under Help to replay a short game from the first move "
           "to Black's winning six-stack, with a comment on every move.  It is the quickest way to see "
           "the rules at work." +
           Para +
           "Playing.  You can play against the computer, or play a friend by e-mail: after each move the "
           "program writes the whole game as a short text, with encryption and passwords, which you send "
           "as a file or paste into an e-mail.  Your opponent opens it, makes his move and sends it back." +
           Para +
           "More information.  The other buttons on the left explain how to start, the object of the game, "
           "the pieces, movement and capture, onboarding, prisoner exchanges and strategy, and give the "
           "official rules in full.  The numbered buttons play short animations of movement and capture, "
           "and the four coloured squares show how each marker travels.";
}

// Page for InfoTopic::HowToStart. Per the header, its stage shows an animation as well, so the
// opening moves described here must agree with that animation.
std::string HowToStart() {
    return std::string("How to Start the game.") + Para +
           "Black always moves first.  He takes any two of his pieces, puts one on the other with either "
           "side up, and places the pair on one of the twelve squares around the edge of the board." +
           Para +
           "White then places two of his own pieces as a stack on another edge square.  He may not place "
           "them on top of Black's stack." +
           Para +
           "From then on the players take turns.  On his turn a player brings one more piece onto the "
           "board (onboarding), or moves one of his stacks, or offers prisoners for exchange." +
           Para +
           "To place your opening stack, drag the first piece from your reserve to an edge square and "
           "then the second piece onto it.";
}

// Page for InfoTopic::Object. The last sentence describes the animation TopicAnimation plays for
// this topic (a six-stack, then two captures of three), so changing either one means changing the
// other.
std::string Object() {
    return std::string("The Object of the Game") + Para + "There are two ways to win:" + Para +
           "1.  Make a stack of your pieces six tall..." + NL +
           "    six of your own pieces, one directly on another with no enemy piece between them.  Other "
           "pieces, yours or your opponent's, may lie above or below the six." +
           Para + "or" + Para + "2.  Capture six pieces." + NL +
           "    The game ends as soon as you hold six of your opponent's pieces as prisoners." + Para +
           "A player may also resign, and then his opponent wins.  The animation shows White building a "
           "six-stack, and then White capturing three black pieces twice.";
}

// The table of kinds uses plain spaces and NL to line up its columns, so it stays aligned only in
// a fixed-width face. The piece counts in brackets, with one each for the first four kinds, add up
// to the twelve pieces per player stated in the opening sentence.
std::string Pieces() {
    return std::string("The Pieces") + Para +
           "Each player has twelve pieces of seven kinds.  A piece is known by its two markers, one on "
           "each side:" +
           Para + "    Ace         red and blue" + NL + "    Twister     orange and blank" + NL +
           "    Red Mask    red and blank" + NL + "    Blue Mask   blue and blank" + NL +
           "    Red (2)     red on both sides" + NL + "    Blue (2)    blue on both sides" + NL +
           "    Mute (4)    blank on both sides" + Para +
           "The marker on top is the piece's face, and the face of the top piece of a stack decides how "
           "the whole unit travels: red goes straight, blue goes diagonally, orange (the Twister) hops one "
           "square straight and one diagonally, and blank goes either way.  A red, blue or orange face is a "
           "weapon and can capture; a blank face never captures." +
           Para +
           "Your opponent sees only the faces on top of the stacks.  A blank top may be a harmless Mute, "
           "or a Mask or the Twister waiting to be turned over: that is where the bluffing starts." +
           Para +
           "Click the coloured squares beside the map to see how each marker travels.  The picture shows "
           "every kind with both of its markers: the band on top is the face up, the band below the face "
           "underneath.";
}

// The numbers in this list follow the cases of AnimationTitle and AnimationText. Entries 8 to 12
// are worded differently from those titles, so renumbering or retitling an animation means editing
// this list by hand.
std::string Movement() {
    return std::string("Movement and Capture") + Para +
           "The numbered buttons under the picture play short animations.  Each shows a row of four "
           "squares with white and black stacks:" +
           Para + "    1   Simple Movement" + NL + "    2   Jumping" + NL + "    3   Picking Up" + NL +
           "    4   Dropping Off" + NL + "    5   Dropping Off and Picking Up" + NL +
           "    6   Dropping Blanks and Weapons" + NL + "    7   Capturing" + NL +
           "    8   Dropping off subtracts from capturing ability" + NL +
           "    9   Picking up pieces adds to capturing ability" + NL + "    10  Capturing ends a move" + NL +
           "    11  Capturing straight down" + NL + "    12  Capturing immediately ends the move" + Para +
           "In short: your unit on a square is your pieces above the highest enemy piece there.  It "
           "travels in one direction up to as many squares as it has pieces, three at most, jumping over "
           "whatever is in its way.  On the way it may drop pieces off its bottom and pick your pieces up.  "
           "Where it stops, a unit topped by a weapon captures one enemy piece for each of your pieces "
           "standing above the enemy there.";
}

// Page for InfoTopic::Onboarding. The yellow and purple in the first paragraph name the colours
// used by the animation that goes with this topic.
std::string Onboarding() {
    return std::string("Onboarding") + Para +
           "This animation shows the locations where a white piece can be Onboarded.  "
           "Yellow is a legal Onboard, purple is illegal." +
           Para +
           "Instead of moving, you may bring one piece from your reserve onto the board, with either side "
           "up.  It may go:" +
           Para + "    -  to the bottom of any square, empty or not (the stack is lifted onto it);" + NL +
           "    -  directly on top of one of your own pieces;" + NL + "    -  directly under one of your own pieces." +
           Para +
           "It may never be put on top of an enemy piece, nor between two enemy pieces.  Onboarding never "
           "captures; a piece slipped under an enemy stack stays pinned until the enemy pieces above it move "
           "away." +
           Para +
           "To onboard, drag a piece from your reserve to a square.  When the square already holds a "
           "stack, a window lets you choose the height.";
}

// The points are written as literals here; they are not read from PieceValue, so a change to the
// engine's values has to be copied into this page and into OfficialRules.
std::string PrisonerExchange() {
    return std::string("Prisoner Exchange") + Para +
           "Captured pieces become prisoners of the player who took them.  Instead of moving, a player who "
           "holds prisoners may tender some of them for exchange, as long as his opponent holds some of his "
           "pieces too.  Every piece is worth points:" +
           Para + "    " + Points("Ace", 21) + "    " + Points("Twister", 15) + "    " + Points("Red Mask", 10) +
           "    " + Points("Blue Mask", 8) + NL + "    " + Points("Red", 5) + "    " + Points("Blue", 4) + "    " +
           Points("Mute", 1) + Para +
           "The opponent must answer with prisoners of his own worth at least as many points.  If no "
           "combination of his prisoners is worth exactly the points tendered, he may instead answer with "
           "the combination worth the most points below the tender.  He may always give more than he must.  "
           "Only when every answer he could give is worth more than the tender may he refuse it." +
           Para +
           "Example: White tenders a Blue Mask (8 points) while holding a Red (5) and two Mutes (1 each).  "
           "No combination of them makes 8, so the Red and the two Mutes together (7, the most below 8) "
           "are a legal answer." +
           Para +
           "All the exchanged pieces go back to their owners' reserves, to be onboarded again.  The "
           "exchange takes the tenderer's turn, so the answering player moves next; after a refusal the "
           "tenderer moves again." +
           Para +
           "To tender, drag prisoners into the pink tender box and click Tender.  To answer, drag your "
           "prisoners into the box and click Exchange.";
}

// Page for InfoTopic::Strategy. Per the header, this topic shows a still picture or nothing, so
// the text stands on its own.
std::string Strategy() {
    return std::string("Game Strategy") + Para +
           "Bluff with blank faces.  Onboard your Masks and the Twister blank side up: your opponent cannot "
           "tell them from a Mute.  Turn one over at the right moment and a harmless-looking stack becomes "
           "a weapon that strikes in a new direction." +
           Para +
           "Tall stacks travel far.  A unit moves up to as many squares as it has pieces, three at most, "
           "so a big unit reaches almost anywhere.  But a tall stack is also a rich prize: an enemy unit "
           "landing on it captures one piece for each piece it brings." +
           Para +
           "Watch the squares your pieces can be reached from.  Before you move, drag your piece to the info "
           "booth: green squares show where it can go, red ones where it can capture.  Do the same thinking "
           "for your opponent's stacks: which of your pieces can they reach?" +
           Para +
           "Protect what you leave behind.  A piece that could be captured is safer when one of your "
           "weapons could capture the attacker right back.  Two Reds side by side guard each other." +
           Para +
           "Pin enemy pieces.  A weapon dropped on top of an enemy stack pins every enemy piece under it: "
           "they cannot move until your pieces leave, and your piece can capture straight down on a later "
           "turn." +
           Para +
           "Count captures.  A unit captures one piece for each of your pieces above the enemy where it "
           "stops: dropping pieces off on the way makes the capture smaller, picking up your own pieces "
           "makes it bigger." +
           Para +
           "Mind the six-stack.  A five-high unit wins with one more piece on top or underneath, and an "
           "onboarding is enough to add it.  When your opponent has four or five of his pieces in a row, "
           "break the stack by capturing its top or stop its owner's reinforcements." +
           Para +
           "Use the Twister.  Its dog-leg hop goes where no straight or diagonal line goes, over anything "
           "in its way, and even a single Twister hops two squares." +
           Para +
           "Trade wisely.  Prisoners are worth points in an exchange.  Taking an Ace (21) or the Twister (15) "
           "gives you a strong tender later; giving back Mutes costs little.";
}

// Paragraphs flow and wrap in the text box; only the table of pieces keeps
// its columns, narrow enough for the box in a fixed-width face.
std::string OfficialRules() {
    // Built from a heading, a NL, a subheading and then numbered sections, each a NL-terminated
    // title followed by its text. The kinds table (two letters per column, with fixed widths for
    // Kind, Markers, No and Pts) lines up only in a fixed-width face. Its No column,
    // 1+1+1+1+2+2+4, makes the twelve pieces of section 2.
    return std::string("OFFICIAL RULES OF VORTANA") + NL + "(as this program plays them)" + Para + "1. THE BOARD" + NL +
           "The board has 16 squares, four columns by four ranks.  The twelve squares around the edge are "
           "the perimeter squares." +
           Para + "2. THE PIECES" + NL +
           "Each player, White and Black, has twelve pieces.  Every piece has a marker on each side; the "
           "marker on top is the piece's face." +
           Para + "Kind       Markers       No  Pts" + NL + "Ace        red/blue       1   21" + NL +
           "Twister    orange/blank   1   15" + NL + "Red Mask   red/blank      1   10" + NL +
           "Blue Mask  blue/blank     1    8" + NL + "Red        red/red        2    5" + NL +
           "Blue       blue/blue      2    4" + NL + "Mute       blank/blank    4    1" + Para +
           "A red, blue or orange face is a weapon: it can capture.  A blank face never captures.  Pieces "
           "not yet on the board are the player's reserve." +
           Para + "3. STACKS AND UNITS" + NL +
           "Pieces stand in stacks on the squares.  The face of the top piece is the face of the stack.  A "
           "player's unit on a square is his own pieces above the highest enemy piece there (the whole stack "
           "if no enemy piece is in it); a stack topped by an enemy piece holds no unit of his.  A piece with "
           "an enemy piece anywhere above it is pinned.  Only the top face of each stack shows; the faces "
           "beneath are hidden from the opponent." +
           Para + "4. THE OPENING" + NL +
           "Black moves first: he places two of his pieces, one on the other, either side up, on a perimeter "
           "square.  White then places two of his pieces the same way on another perimeter square; he may not "
           "place them on Black's.  After that the players take turns.  On his turn a player does exactly one "
           "of: onboard a piece, move a unit, or tender prisoners." +
           Para + "5. ONBOARDING" + NL + "A piece from the reserve is placed on the board with either side up:" + NL +
           "- at the bottom of any square, empty or not (the stack there is lifted onto it), or" + NL +
           "- directly above or directly below one of the player's own pieces." + NL +
           "It may never be placed on top of an enemy piece or between two enemy pieces.  Onboarding never "
           "captures." +
           Para + "6. MOVING A UNIT" + NL +
           "A player may move his unit on any square whose top piece is his.  Before moving he may turn the "
           "top piece over (the Ace, Twister, Red Mask and Blue Mask have two different faces).  The face on "
           "top then decides the way:" +
           NL + "- blank: straight or diagonal, in any of the eight directions;" + NL +
           "- red: straight, along a rank or a column;" + NL + "- blue: diagonal;" + NL +
           "- orange: the Twister's dog-leg, one square straight and then one square diagonally onward, "
           "always exactly these two squares whatever the size of the unit; it may not stop on the middle "
           "square." +
           NL +
           "The unit travels in one direction, one square or more, up to as many squares as the unit has "
           "pieces and never more than three.  It may take all of the unit or only its top part; pieces not "
           "taken stay where they are.  It jumps over every stack on its way without harming it.  A unit with "
           "a blank face may not stop on a square whose top piece is an enemy piece.  The pieces arriving are "
           "placed on top of the stack at the end of the move, in their order." +
           Para + "7. DROP-OFFS AND PICK-UPS" + NL + "At each square it passes over, the moving stack may either" + NL +
           "- drop off pieces from its bottom; they stay on top of that square's stack, or" + NL +
           "- pick up the player's own pieces from the top of his unit there; they join the moving stack at "
           "its bottom," +
           NL +
           "but not both on the same square.  Pieces picked up may be dropped off again on a later square.  "
           "The top piece always travels to the end.  Picking pieces up does not make the trip longer." +
           NL +
           "Blank-drop rule: a group of pieces may be dropped on a square whose top piece is an enemy piece "
           "only when the top piece of the group shows a weapon.  Dropped pieces pin the enemy pieces below "
           "them; dropping off never captures." +
           Para + "8. CAPTURING" + NL +
           "A unit whose top piece shows a weapon captures where its move ends, when enemy pieces are on that "
           "square: it takes one enemy piece for each of the player's pieces standing above the highest enemy "
           "piece there (the pieces that arrived and any of his pieces already on top), from the top down.  "
           "When the count reaches it, an enemy piece under one of his own pieces is taken as well.  The "
           "pieces above a captured piece move down.  Capturing ends the move: nothing is captured on squares "
           "passed over or where pieces are dropped off." +
           NL +
           "Standing capture: instead of moving, a unit standing on enemy pieces may capture straight down, "
           "taking one enemy piece for each piece of the unit.  A Twister, Red Mask or Blue Mask on top may "
           "be turned over to do so; an Ace captures standing only with the face it shows." +
           NL + "Captured pieces become the captor's prisoners; their kind is then known to both players." + Para +
           "9. PRISONER EXCHANGE" + NL +
           "Instead of moving, a player holding prisoners may tender one or more of them for exchange, "
           "provided his opponent holds at least one of his pieces.  Points: " +
           Points("Ace", 21) + ", " + Points("Twister", 15) + ", " + Points("Red Mask", 10) + ", " +
           Points("Blue Mask", 8) + ", " + Points("Red", 5) + ", " + Points("Blue", 4) + ", " + Points("Mute", 1) +
           ".  The opponent answers with some of his own prisoners worth at "
           "least the points tendered; if no combination of his prisoners is worth exactly the tender, he may "
           "answer instead with the combination worth the most points below it.  He may refuse only when "
           "every answer he could give is worth more than the tender.  The tendered and the answering pieces "
           "go back to their owners' reserves.  The exchange uses the tenderer's turn; after a refusal the "
           "tenderer moves again." +
           Para + "10. WINNING" + NL + "A player wins" + NL +
           "- with a six-stack: six of his pieces one directly on another in one stack, anywhere in it; other "
           "pieces may lie above or below;" +
           NL + "- by holding six enemy pieces as prisoners;" + NL + "- when his opponent resigns." + NL +
           "The game ends at once after the half-move that makes a six-stack or a sixth prisoner, whichever "
           "player made it.  A six-stack counts before captures when one half-move makes both.";
}

// The paragraph about a piece's kind that OffBoardText places between the points line and the note
// on the picture.
std::string KindExplanation(int piece) {
    // The piece's kind comes from KindOf in the engine; every case except Mute returns directly.
    switch (KindOf(piece)) {
    case PieceKind::Ace:
        return "The Ace is red on one side and blue on the other, so it is always a weapon: red side up it "
               "travels straight, blue side up diagonally.  It is the most valuable piece in an exchange.";
    case PieceKind::Twister:
        return "The Twister is orange on one side and blank on the other.  Orange side up it hops one square "
               "straight and one diagonally, always the full dog-leg, and captures where it lands.  Blank side "
               "up it looks like a Mute: it travels either way but cannot capture.";
    case PieceKind::RedMask:
        return "The Red Mask is red on one side and blank on the other.  Blank side up it passes for a Mute "
               "and cannot capture; turn it over before a move and it travels straight as a weapon.";
    case PieceKind::BlueMask:
        return "The Blue Mask is blue on one side and blank on the other.  Blank side up it passes for a Mute "
               "and cannot capture; turn it over before a move and it travels diagonally as a weapon.";
    case PieceKind::Red:
        return "A Red is red on both sides: always a weapon, travelling straight along ranks and columns.";
    case PieceKind::Blue: return "A Blue is blue on both sides: always a weapon, travelling diagonally.";
    // Mute leaves the switch and shares the return below, which also serves any value KindOf could
    // give outside the listed kinds.
    case PieceKind::Mute: break;
    }
    return "A Mute is blank on both sides.  It travels straight or diagonally but never captures.  Mutes "
           "are cheap pieces for building stacks, and every blank top could be a Mute - or not.";
}

// Chooses the article in OffBoardText. In the rules table, the four kinds with two different faces
// exist once per side, so a piece that CanTurnOver accepts is named with "The" and any other with
// "A".
bool SinglePiece(int piece) { return CanTurnOver(piece); }

}  // namespace

// Maps a topic to its page. There is no default case, so a compiler can warn when a new InfoTopic
// has no page. The final return gives an empty string for a value outside the enumeration.
std::string TopicText(InfoTopic topic) {
    switch (topic) {
    case InfoTopic::ReadFirst: return ReadFirst();
    case InfoTopic::HowToStart: return HowToStart();
    case InfoTopic::Object: return Object();
    case InfoTopic::Pieces: return Pieces();
    case InfoTopic::Movement: return Movement();
    case InfoTopic::Onboarding: return Onboarding();
    case InfoTopic::PrisonerExchange: return PrisonerExchange();
    case InfoTopic::Strategy: return Strategy();
    case InfoTopic::OfficialRules: return OfficialRules();
    }
    return {};
}

// The short labels on the topic buttons. Some differ from the page headings ("Movement/Capture"
// against "Movement and Capture", "Object" against "The Object of the Game"), so renaming one does
// not rename the other.
std::string TopicCaption(InfoTopic topic) {
    switch (topic) {
    case InfoTopic::ReadFirst: return "Read First";
    case InfoTopic::HowToStart: return "How to Start";
    case InfoTopic::Object: return "Object";
    case InfoTopic::Pieces: return "The Pieces";
    case InfoTopic::Movement: return "Movement/Capture";
    case InfoTopic::Onboarding: return "Onboarding";
    case InfoTopic::PrisonerExchange: return "Prisoner Exchange";
    case InfoTopic::Strategy: return "Game Strategy";
    case InfoTopic::OfficialRules: return "Official Rules";
    }
    // An empty caption for a value outside the enumeration, as in TopicText.
    return {};
}

// Shown when the window opens on its General page. NL + NL gives the same empty line as Para.
std::string WelcomeText() {
    return std::string("This is the information form for Vortana.") + NL + NL +
           "If you haven't done so already check out the 'Read First' button.  " +
           "All of the buttons show valuable information and most of them display " + "short animations.  " + NL + NL +
           "Have fun and good luck!";
}

// The text GamePieceHintAnimation shows for the "Game Piece" button when no piece has been dragged
// to the booth.
std::string GamePieceHint() {
    return std::string("This button displays either the squares on the board that can ") +
           "be reached by a piece that has been put into play or " + "a description of an off-board piece." + NL + NL +
           "To see this drag a piece to the " + "green information box on the main form.";
}

// Numbers 1 to NumberedAnimations (12) have titles; every other number gets an empty string. The
// wording of 8 to 12, with "Capture:" and a full stop, is shown as it stands by AnimationText.
std::string AnimationTitle(int number) {
    switch (number) {
    case 1: return "Simple Movement";
    case 2: return "Jumping";
    case 3: return "Picking Up";
    case 4: return "Dropping Off";
    case 5: return "Dropping Off and Picking Up";
    case 6: return "Dropping Blanks and Weapons";
    case 7: return "Capturing";
    case 8: return "Capture: dropping off subtracts from capturing ability.";
    case 9: return "Capture: picking up pieces adds to capturing ability.";
    case 10: return "Capturing ends a move.";
    case 11: return "Capturing straight down.";
    case 12: return "Capturing immediately ends the move.";
    default: return {};
    }
}

// Explanation of numbered animation `number` for the text box. The body is chosen first and then
// put after the title and an empty line, so the title text appears only once, in AnimationTitle.
std::string AnimationText(int number) {
    std::string body;
    switch (number) {
    // The counts in each body must match what the animation moves: the header says its claims are
    // held against the engine by the tests.
    case 1:
        body =
            "A unit may travel up to as many squares as it has pieces, three at most, in one direction.  "
            "This white 2-unit, topped by a red marker, moves two squares straight ahead.";
        break;
    case 2:
        body =
            "A unit jumps over every stack in its way, friend or enemy, and leaves it as it was.  This "
            "3-unit travels three squares, over a black and a white stack.";
        break;
    case 3:
        body =
            "Passing over your own stack, a unit may pick up pieces from its top; they join the moving "
            "stack at its bottom.  This 2-unit picks up two pieces of the white 3-unit it passes.  The "
            "trip does not get longer: a 2-unit still travels two squares.";
        break;
    // Worked count: 4 pieces leave, minus 1 on the first square and 1 on the second, so 2 arrive.
    // The move is three squares, within the limit of four pieces capped at three.
    case 4:
        body =
            "A unit may leave pieces from the bottom of its stack on the squares it passes over.  This "
            "4-unit travels three squares, drops one piece on each of the first two squares, and two "
            "pieces arrive.";
        break;
    case 5:
        body =
            "A unit may drop off and pick up on the same move, though not both on one square.  This "
            "3-unit drops a piece on the first square, picks up a white piece on the second and lands on "
            "the third.";
        break;
    case 6:
        body =
            "A piece showing a blank marker may not be dropped on top of an enemy unit; a piece showing a "
            "weapon may, and it pins the enemy pieces under it.  First White tries to leave a Mute on the "
            "black piece (purple: not allowed); then he leaves a Red there instead (yellow: allowed).";
        break;
    case 7:
        body =
            "A unit topped by a weapon captures where it lands on enemy pieces: one enemy piece for each "
            "of its own pieces.  This 2-unit lands on a black 2-unit and captures both pieces.";
        break;
    // Worked count: 3 pieces minus the 2 left behind leaves 1 to land, and 1 arriving piece
    // captures 1 of the 2 black pieces.
    case 8:
        body =
            "Only the pieces that arrive count.  This 3-unit leaves two pieces on the first square, so the "
            "single piece that lands captures just one of the two black pieces.";
        break;
    // Worked count: 2 moving plus 1 picked up lands as 3, which captures all 3 black pieces. The
    // trip is still limited to 2 squares, as case 3 explains.
    case 9:
        body =
            "Picked-up pieces arrive with the unit and count in the capture.  This 2-unit picks up a white "
            "piece on its way and lands as three, so it captures all three black pieces.";
        break;
    case 10:
        body =
            "A unit captures only on the square where its move ends; enemy pieces it jumps over are not "
            "harmed.  This 3-unit jumps over a black piece and captures the black piece where it stops.";
        break;
    case 11:
        body =
            "A unit topped by a weapon that stands on enemy pieces may capture straight down without "
            "moving; that is its whole move.  It takes one piece for each piece of the unit.  This white "
            "piece sits on three black pieces and captures the one right under it.";
        break;
    // Worked count: the 2-unit captures the top 2 pieces of the black stack, so the stack must
    // hold at least three black pieces for one to be left under it.
    case 12:
        body =
            "A capture ends the move at once: a unit cannot capture and then travel on.  This 2-unit could "
            "travel two squares, but it lands on the black stack next to it, captures the top two pieces "
            "and stops there, on the last black piece.";
        break;
    // A number outside 1..12 returns an empty string here, before the concatenation, instead of an
    // empty title and a lone Para.
    default: return {};
    }
    // Example: number 7 gives "Capturing", an empty line, then the body of case 7.
    return AnimationTitle(number) + Para + body;
}

// `note` and `map` are shared sentences. Blue and Red use both. The Twister replaces `map` with
// its own sentence, because its move has a single fixed length. Blank drops `note`, because a
// blank face never captures.
std::string MarkerText(Marker marker) {
    const std::string note = std::string("Note: when a piece has a colored marker showing, it is a ") +
                             "weapon which means that it can capture enemy pieces.";
    const std::string map =
        "The map shows where a unit of three pieces on the grey square can stop, one step after another.";
    switch (marker) {
    case Marker::Blue:
        return std::string("Diagonal Movement") + Para + "A piece with a blue marker travels diagonally on the board." +
               Para + map + Para + note;
    case Marker::Red:
        return std::string("Orthogonal Movement") + Para + "A piece with a red marker travels straight on the board." +
               Para + map + Para + note;
    case Marker::Twister:
        return std::string("Twister Movement") + Para +
               "A piece with an orange marker (the Twister) travels one space straight and then one space "
               "diagonally onward.  It always makes the full dog-leg, whatever the height of its stack, and "
               "it cannot stop on the middle square (pale on the map), though it may pick up and drop off "
               "pieces there." +
               Para + "The map shows where the Twister on the grey square can land." + Para + note;
    case Marker::Blank:
        return std::string("Both Ways Movement") + Para +
               "A piece with a blank marker travels straight or diagonally, in any of the eight "
               "directions, but it cannot capture, and it may not stop on a square topped by an enemy "
               "piece." +
               Para + map;
    }
    // Reached only for a value outside the four markers, and gives an empty string.
    return {};
}

// Describes a piece dragged to the booth while it is off the board. The colour word comes from
// IsWhitePiece, so any piece that is not white is called "Black".
std::string OffBoardText(int piece) {
    const std::string side = IsWhitePiece(piece) ? "White" : "Black";
    // The name from PieceName is put in single quotes after the article and the colour. Unlike the
    // topic pages, the point value here comes from PieceValue in the engine.
    return std::string(SinglePiece(piece) ? "The " : "A ") + side + " '" + PieceName(piece) +
           "' was dragged to the info box.  Prisoner Exchange point value = " + std::to_string(PieceValue(piece)) +
           Para + KindExplanation(piece) + Para +
           "The picture shows every kind of piece with both of its markers; the band on top is the face up, "
           "the band below the face underneath.";
}

// Shown with OnBoardAnimation for a piece on the board. The colours it names (green for moves, red
// for captures, grey for the start) must agree with those ReachColours puts on the map.
std::string OnBoardText(int piece) {
    return "You dragged " + PieceName(piece) + " to the info booth.  " +
           "Green squares show where that piece can move and red squares  " +
           "show where it can capture enemy pieces.  A gray square shows " + "the starting square." + Para +
           "The picture shows the stack the piece stands in.  A stack moves when you drag its top piece to "
           "the square where it should stop; a window then lets you drop pieces off and pick pieces up on "
           "the way.  Double-click a piece before the move to turn it over.";
}

}  // namespace vortana::ui
