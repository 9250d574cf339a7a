/*
 * Checks the combination order ListTenderCombinations gives for zero to six prisoners, then checks
 * ListTenderResponses on initial positions with some pieces captured. For the responses it checks
 * which held pieces each answer row returns, the LowestAnswer and TenderSide reported, and that
 * every other record is unchanged. The last test checks the points AnswerPoints and TenderPoints
 * give. Respond builds each position, runs the responses and gathers the returned pieces per row,
 * checking every record as it goes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Capture;

namespace {
// Rows of TenderCombos written as member numbers ("1", "12", ...).
std::vector<std::string> ComboText(const VortanaEngine& e, const std::vector<PrisonerEntry>& members) {
    // Row 0 is skipped. Slot m holds member m's piece or 0, so the text lists 1-based member
    // positions: slots {0, 15, 17, 0, 0} give "23".
    std::vector<std::string> out;
    const auto& combos = e.TenderCombos();
    for (std::size_t r = 1; r < combos.size(); ++r) {
        std::string text;
        for (std::size_t m = 0; m < 5; ++m) {
            if (combos[r][m] == 0) continue;
            EXPECT_EQ(combos[r][m], members[m].Piece);
            text += std::to_string(m + 1);
        }
        out.push_back(text);
    }
    return out;
}

}  // namespace

TEST(TenderCombinations, OrderForOneToFiveMembers) {
    // Rows are grouped by their lowest member. Within a group, smaller sets come first and sets of
    // equal size are in lexicographic order, giving 2^n - 1 rows.
    const std::vector<std::string> expected[6] = {
        {},
        {"1"},
        {"1", "2", "12"},
        {"1", "12", "13", "123", "2", "23", "3"},
        {"1", "12", "13", "14", "123", "124", "134", "1234", "2", "23", "24", "234", "3", "34", "4"},
        {"1",    "12",   "13",   "14",   "15",    "123", "124", "125", "134", "135", "145",
         "1234", "1235", "1245", "1345", "12345", "2",   "23",  "24",  "25",  "234", "235",
         "245",  "2345", "3",    "34",   "35",    "345", "4",   "45",  "5"},
    };
    VortanaEngine e;
    for (int n = 0; n <= 6; ++n) {
        std::vector<PrisonerEntry> members;
        // Members are pieces 13, 15, 17 and so on, each with its value.
        for (int i = 0; i < n; ++i) members.push_back({13 + 2 * i, PieceValue(13 + 2 * i)});
        e.ListTenderCombinations(members);
        ASSERT_GE(e.TenderCombos().size(), 1u);
        // Row 0 is the all-zero row for every member count, including zero.
        EXPECT_EQ(e.TenderCombos()[0], (std::array<int, 5>{}));
        if (n <= 5) {
            EXPECT_EQ(ComboText(e, members), expected[n]) << n << " members";
        } else {
            // Six members produce no combinations beyond row 0.
            EXPECT_EQ(e.TenderCombos().size(), 1u);
        }
    }
}

namespace {
// The result of one Respond call: the returned pieces of each answer row, plus the LowestAnswer
// and TenderSide the engine reports.
struct Answers {
    std::vector<std::vector<int>> given;  // pieces with MoveType 7 per answer row
    int lowest;
    std::optional<Side> side;  // the tenderer
};

// Starting from the initial position, tendered pieces are captured and marked MoveTendered, while
// held pieces are only captured. The answer rows are copied out when rows is given.
Answers Respond(const std::vector<int>& tendered, const std::vector<int>& held, PositionArray* rows = nullptr) {
    Position p = InitialPosition();
    for (int j : tendered) {
        Capture(p, j);
        p[j].MoveType = MoveTendered;
    }
    for (int j : held) Capture(p, j);
    VortanaEngine e;
    PositionArray answers;
    e.ListTenderResponses(vortana::testing::Single(p), 1, answers);
    Answers out{{}, e.LowestAnswer(), e.TenderSide()};
    for (int r = 1; r <= LastRow(answers); ++r) {
        std::vector<int> given;
        for (int j = 1; j <= 24; ++j) {
            const PieceRecord& rec = answers[static_cast<std::size_t>(r)][j];
            if (rec.MoveType == MoveAnswerReturned) given.push_back(j);
            const bool back = rec.MoveType == MoveAnswerReturned || rec.MoveType == MoveTenderReturned;
            if (back) {
                // A returned record must be reset to 16, 0, 25 with a zero last field, keeping the
                // army and face it had in p.
                EXPECT_EQ(rec, (PieceRecord{16, 0, 25, p[j].Army, p[j].Weapon, rec.MoveType, 0}));
            } else {
                // Every other record must be unchanged apart from MoveType, which must be 13.
                EXPECT_EQ(rec.MoveType, 13);
                PieceRecord expected = p[j];
                expected.MoveType = 13;
                EXPECT_EQ(rec, expected);
            }
            if (std::find(tendered.begin(), tendered.end(), j) != tendered.end()) {
                // Tendered pieces must carry MoveType 6 in every answer row.
                EXPECT_EQ(rec.MoveType, 6);
            }
        }
        out.given.push_back(given);
    }
    if (rows) *rows = answers;
    return out;
}
}  // namespace

TEST(TenderResponses, MatchOrNextLower) {
    // White tenders a Blue Mask (8) against Black's held Mutes and Red Mask: 1, 1, 1, 10.
    Answers a = Respond({16}, {3, 9, 10, 11});
    EXPECT_EQ(a.side, Side::White);
    // Rows follow the combination order for members 3, 9, 10 and 11. Combinations that are not
    // allowed as answers, such as {9} alone, are left out.
    const std::vector<std::vector<int>> expected = {{3},        {3, 9},      {3, 10},        {3, 11},    {3, 9, 10},
                                                    {3, 9, 11}, {3, 10, 11}, {3, 9, 10, 11}, {9, 10, 11}};
    EXPECT_EQ(a.given, expected);
    EXPECT_EQ(a.lowest, 3);
}

TEST(TenderResponses, ExactMatchForbidsTheLowerOnes) {
    // Black tenders a Red (5) against White's held Red (5) and Blue (4).
    Answers a = Respond({5}, {17, 19});
    EXPECT_EQ(a.side, Side::Black);
    const std::vector<std::vector<int>> expected = {{17}, {17, 19}};
    EXPECT_EQ(a.given, expected);
    EXPECT_EQ(a.lowest, 5);

    Answers b = Respond({5}, {19, 21});  // 4 + 1 matches exactly
    EXPECT_EQ(b.given, (std::vector<std::vector<int>>{{19, 21}}));
    EXPECT_EQ(b.lowest, 5);

    Answers c = Respond({9}, {13});  // a Mute against an Ace: refusable
    EXPECT_EQ(c.given, (std::vector<std::vector<int>>{{13}}));
    EXPECT_EQ(c.lowest, 21);

    Answers d = Respond({2}, {15, 16});  // Twister 15 against 10 and 8
    EXPECT_EQ(d.given, (std::vector<std::vector<int>>{{15}, {15, 16}}));
    EXPECT_EQ(d.lowest, 10);
}

TEST(TenderResponses, ATenderOnItsOwnGivesTheAnswersOfItsRow) {
    PositionArray byRow;
    Respond({16}, {3, 9, 10, 11}, &byRow);
    Position tender = InitialPosition();
    vortana::testing::Capture(tender, 16);
    tender[16].MoveType = MoveTendered;
    for (int j : {3, 9, 10, 11}) vortana::testing::Capture(tender, j);
    VortanaEngine e;
    PositionArray answers;
    // The overload that takes the tender position directly must give the same nine rows as the
    // array form.
    e.ListTenderResponses(tender, answers);
    ASSERT_EQ(LastRow(answers), 9);
    EXPECT_EQ(answers, byRow);
    EXPECT_EQ(e.LowestAnswer(), 3);
    EXPECT_EQ(e.TenderSide(), Side::White);

    PositionArray inList = vortana::testing::Single(tender);  // the tender may live in the answer list
    // The tender is read from inList[1] while inList receives the answers, so the call must use
    // the tender before overwriting it.
    e.ListTenderResponses(inList[1], inList);
    EXPECT_EQ(inList, byRow);
}

TEST(TenderResponses, NoTenderOrNoAnswer) {
    // Without a tendered piece there are no rows, LowestAnswer is 0 and TenderSide is empty.
    Answers none = Respond({}, {13, 14});
    EXPECT_TRUE(none.given.empty());
    EXPECT_EQ(none.lowest, 0);
    EXPECT_EQ(none.side, std::nullopt);

    // Six held pieces give no rows, just as six members give no combinations in the order test.
    Answers six = Respond({1}, {13, 14, 15, 16, 17, 18});
    EXPECT_TRUE(six.given.empty());
    EXPECT_EQ(six.lowest, 0);

    // With no held pieces, nothing can answer.
    Answers empty = Respond({1}, {});
    EXPECT_TRUE(empty.given.empty());
    EXPECT_EQ(empty.lowest, 0);
}

TEST(TenderResponses, PointsOfRows) {
    PositionArray rows;
    Respond({2, 9}, {15, 16}, &rows);
    ASSERT_EQ(LastRow(rows), 2);
    // Row 1 scores 10 and row 2 scores 18, matching piece 15 alone and then 15 with 16, at the
    // values 10 and 8 noted earlier.
    EXPECT_EQ(AnswerPoints(rows[1]), 10);
    EXPECT_EQ(AnswerPoints(rows, 2), 18);
    // An answer row marks the tendered pieces 6, not 5, and scores no tender points.
    EXPECT_EQ(TenderPoints(rows[1]), 0);
    Position p = InitialPosition();
    // Marking pieces 2 and 9 with MoveType 5, the mark that generated tender rows carry, gives 16
    // tender points, whether passed as a position or as an array row.
    p[2].MoveType = 5;
    p[9].MoveType = 5;
    EXPECT_EQ(TenderPoints(p), 16);
    EXPECT_EQ(TenderPoints(vortana::testing::Single(p), 1), 16);
}
