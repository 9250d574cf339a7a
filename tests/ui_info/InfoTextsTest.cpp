// The fixed sentences of the information window, word for word, and the
// descriptions of a dropped piece for every kind.

#include <QtTest>
#include <string>

#include "engine/Position.h"
#include "ui/info/InfoTexts.h"

using namespace vortana;
using namespace vortana::ui;

namespace {
// Returns true when `part` appears anywhere in `text`; an empty `part` always matches, because
// `find` reports it at position 0.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// `rfind` starting at position 0 can only match at offset 0, so this is a prefix test that never
// scans the rest of the text. For example, "abc" with "ab" gives 0 and returns true, while "xab"
// with "ab" gives npos and returns false.
bool StartsWith(const std::string& text, const std::string& part) { return text.rfind(part, 0) == 0; }
}  // namespace

// Each slot checks the strings the information window's text functions return. The CR LF pairs,
// double spaces and trailing spaces inside the expected strings are part of what must match.
class InfoTextsTest : public QObject {
    Q_OBJECT

private slots:
    // The welcome text and the game-piece hint are compared whole, down to the double space before
    // the final CR LF pair. The longer topics are checked only by their start or by fragments they
    // must contain.
    void FixedSentencesWordForWord() {
        QCOMPARE(WelcomeText(),
                 std::string("This is the information form for Vortana.\r\n\r\nIf you haven't done so already check "
                             "out the 'Read First' button.  All of the buttons show valuable information and most of "
                             "them display short animations.  \r\n\r\nHave fun and good luck!"));
        QCOMPARE(GamePieceHint(),
                 std::string("This button displays either the squares on the board that can be reached by a piece "
                             "that has been put into play or a description of an off-board piece.\r\n\r\nTo see this "
                             "drag a piece to the green information box on the main form."));
        // OnBoardText(13) must open by naming piece 13 as Ace. The double space before "show" is
        // expected exactly as written.
        QVERIFY(
            StartsWith(OnBoardText(13),
                       "You dragged Ace to the info booth.  Green squares show where that piece can move and red "
                       "squares  show where it can capture enemy pieces.  A gray square shows the starting square."));
        QVERIFY(StartsWith(TopicText(InfoTopic::HowToStart), "How to Start the game."));
        const std::string object = TopicText(InfoTopic::Object);
        // The fragments may appear in any order. The "or" set off by empty lines on both sides is
        // matched as a separate fragment, so it cannot be merged into either numbered line.
        for (const char* part :
             {"The Object of the Game", "There are two ways to win:", "1.  Make a stack of your pieces six tall...",
              "\r\n\r\nor\r\n\r\n", "2.  Capture six pieces."}) {
            QVERIFY2(Contains(object, part), part);
        }
        QVERIFY(Contains(TopicText(InfoTopic::Onboarding),
                         "This animation shows the locations where a white piece can be Onboarded.  Yellow is a legal "
                         "Onboard, purple is illegal."));
        QVERIFY(Contains(TopicText(InfoTopic::ReadFirst), "with encryption and passwords"));
    }

    // Every marker text must begin with its heading and an empty line. The weapon note must appear
    // in exactly the three texts whose `weapon` flag is true.
    void MarkerTextsAndTheWeaponNote() {
        const std::string note =
            "Note: when a piece has a colored marker showing, it is a weapon which means that it can capture enemy "
            "pieces.";
        struct Case {
            Marker marker;
            const char* opening;
            bool weapon;
        };
        const Case cases[] = {
            {Marker::Blue, "Diagonal Movement\r\n\r\nA piece with a blue marker travels diagonally on the board.",
             true},
            {Marker::Red, "Orthogonal Movement\r\n\r\nA piece with a red marker travels straight on the board.", true},
            {Marker::Twister, "Twister Movement\r\n\r\n", true},
            {Marker::Blank, "Both Ways Movement\r\n\r\n", false},
        };
        for (const Case& c : cases) {
            const std::string text = MarkerText(c.marker);
            QVERIFY2(StartsWith(text, c.opening), c.opening);
            // Comparing against `c.weapon` checks both ways: the note is required for coloured
            // markers and forbidden for Blank.
            QCOMPARE(Contains(text, note), c.weapon);
        }
        // Blank carries no weapon note, so this is where its text must say instead that it cannot
        // capture.
        QVERIFY(Contains(MarkerText(Marker::Blank), "cannot capture"));
    }

    // Titles are numbered 1 to 12, so title n sits at `titles[n - 1]`. Numbers 0 and 13, just
    // outside that range, must give an empty title.
    void NumberedTitles() {
        const char* titles[] = {"Simple Movement",
                                "Jumping",
                                "Picking Up",
                                "Dropping Off",
                                "Dropping Off and Picking Up",
                                "Dropping Blanks and Weapons",
                                "Capturing",
                                "Capture: dropping off subtracts from capturing ability.",
                                "Capture: picking up pieces adds to capturing ability.",
                                "Capturing ends a move.",
                                "Capturing straight down.",
                                "Capturing immediately ends the move."};
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(AnimationTitle(n), std::string(titles[n - 1]));
            // The title, an empty line and the explanation.
            QVERIFY(StartsWith(AnimationText(n), std::string(titles[n - 1]) + "\r\n\r\n"));
            // The explanation must be more than 60 characters longer than its title, so a text
            // holding little beyond the title and the blank line fails.
            QVERIFY(AnimationText(n).size() > AnimationTitle(n).size() + 60);
        }
        QVERIFY(AnimationTitle(0).empty());
        QVERIFY(AnimationTitle(13).empty());
    }

    // Piece numbers 1 to 12 come out White and 14 to 24 Black in these cases. Ace, Twister, Red
    // Mask and Blue Mask take "The", while Red, Blue and Mute take "A".
    void EveryDroppedKindIsNamedWithItsArticleAndValue() {
        struct Case {
            int piece;
            const char* opening;
        };
        const Case cases[] = {
            {1, "The White 'Ace' was dragged to the info box.  Prisoner Exchange point value = 21"},
            {14, "The Black 'Twister' was dragged to the info box.  Prisoner Exchange point value = 15"},
            {3, "The White 'Red Mask' was dragged to the info box.  Prisoner Exchange point value = 10"},
            {16, "The Black 'Blue Mask' was dragged to the info box.  Prisoner Exchange point value = 8"},
            {6, "A White 'Red' was dragged to the info box.  Prisoner Exchange point value = 5"},
            {20, "A Black 'Blue' was dragged to the info box.  Prisoner Exchange point value = 4"},
            {24, "A Black 'Mute' was dragged to the info box.  Prisoner Exchange point value = 1"},
        };
        // Each description must start with its article, side, quoted kind and point value, in
        // exactly the layout shown.
        for (const Case& c : cases) {
            const std::string text = OffBoardText(c.piece);
            QVERIFY2(StartsWith(text, c.opening), text.c_str());
            // Then how that kind plays, naming it.
            QVERIFY(Contains(text.substr(std::string(c.opening).size()), PieceName(c.piece)));
        }
    }

    // All nine topics must be longer than 500 characters. Every '\n' needs a '\r' directly before
    // it, and a '\n' at index 0 fails because of `i > 0`. A lone '\r' is not caught.
    void TopicsAreWrittenOutInFull() {
        const InfoTopic topics[] = {InfoTopic::ReadFirst,        InfoTopic::HowToStart, InfoTopic::Object,
                                    InfoTopic::Pieces,           InfoTopic::Movement,   InfoTopic::Onboarding,
                                    InfoTopic::PrisonerExchange, InfoTopic::Strategy,   InfoTopic::OfficialRules};
        for (InfoTopic t : topics) {
            const std::string text = TopicText(t);
            QVERIFY2(text.size() > 500, TopicCaption(t).c_str());
            // Program text: CR LF line ends only.
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '\n') QVERIFY(i > 0 && text[i - 1] == '\r');
            }
        }
        // The official rules cover every rule the program plays by.
        const std::string rules = TopicText(InfoTopic::OfficialRules);
        // These fragments only need to occur somewhere in the official rules. The last one passes
        // only if each name and its points are joined by U+00A0, encoded the same way the rules
        // text encodes it; a plain space there fails.
        for (const char* part :
             {"THE BOARD", "THE PIECES", "STACKS AND UNITS", "THE OPENING", "ONBOARDING", "MOVING A UNIT",
              "DROP-OFFS AND PICK-UPS", "Blank-drop rule", "CAPTURING", "Standing capture", "PRISONER EXCHANGE",
              "WINNING", "six-stack", "six enemy pieces", "never more than three",
              // Each name held to its points by non-breaking spaces.
              "Ace\u00A021, Twister\u00A015, Red\u00A0Mask\u00A010, Blue\u00A0Mask\u00A08, Red\u00A05, Blue\u00A04, "
              "Mute\u00A01"}) {
            QVERIFY2(Contains(rules, part), part);
        }
    }
};

// QTEST_MAIN builds the application object and runs the private slots in the order they are
// declared. The moc include supplies the meta-object code that Q_OBJECT needs, since the class is
// declared inside this .cpp file.
QTEST_MAIN(InfoTextsTest)
#include "InfoTextsTest.moc"
