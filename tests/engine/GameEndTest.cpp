/*
 * Table-driven tests of GameResult. Each case starts from InitialPosition and builds a board with
 * the Stack and Capture helpers, where Stack lists pieces bottom to top. Each case is checked
 * twice: once through the Position form and once through the list form, which reads row 1 of a
 * one-row list made by Single, and both must give the same outcome. A second test writes
 * out-of-range heights and squares into piece records and expects no winner.
 */
#include <gtest/gtest.h>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Capture;
using vortana::testing::Stack;

TEST(GameResult, Cases) {
    struct Case {
        const char* name;
        GameOutcome expected;
        // Every build lambda captures nothing, so it converts to this plain function pointer.
        void (*build)(Position&);
    };
    const Case cases[] = {
        {"no winner", GameOutcome::None,
         [](Position& p) {
             Stack(p, 0, {13, 14, 15, 16, 17});
         }},
        {"Black six above a White piece", GameOutcome::BlackBySixStack,
         [](Position& p) {
             // White 1 is at the bottom, and the six Black pieces above it form a single unbroken
             // run.
             Stack(p, 0, {1, 13, 14, 15, 16, 17, 18});
         }},
        {"five, one White, one Black", GameOutcome::None,
         [](Position& p) {
             // The White piece in sixth place splits the Black pieces into a run of five and a run
             // of one.
             Stack(p, 0, {13, 14, 15, 16, 17, 1, 18});
         }},
        {"White six with a Black piece on top", GameOutcome::WhiteBySixStack,
         [](Position& p) {
             // A Black piece on top does not break the White run of six beneath it.
             Stack(p, 7, {1, 2, 3, 4, 5, 6, 13});
         }},
        {"six White prisoners and six Black", GameOutcome::BlackByCapture,
         [](Position& p) {
             // When both sides hold six prisoners, the expected outcome is Black's capture win.
             for (int j : {1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18}) Capture(p, j);
         }},
        {"six Black prisoners", GameOutcome::WhiteByCapture,
         [](Position& p) {
             for (int j : {13, 14, 15, 16, 17, 18}) Capture(p, j);
         }},
        {"five prisoners each", GameOutcome::None,
         [](Position& p) {
             for (int j : {1, 2, 3, 4, 5, 13, 14, 15, 16, 17}) Capture(p, j);
         }},
        {"White six-stack beats White's six captures", GameOutcome::WhiteBySixStack,
         [](Position& p) {
             // A six-stack outcome is expected to take precedence over a capture outcome.
             Stack(p, 3, {1, 2, 3, 4, 5, 6});
             for (int j : {13, 14, 15, 16, 17, 18}) Capture(p, j);
         }},
        {"Black run on a square with six White pieces in no run", GameOutcome::BlackBySixStack,
         [](Position& p) {
             Stack(p, 5, {1, 2, 3, 13, 14, 15, 16, 17, 18, 4, 5, 6});
         }},
        {"White run found first on a square with both runs", GameOutcome::WhiteBySixStack,
         [](Position& p) {
             // The Black run sits at the bottom and the White run above it, and White's result is
             // the one expected.
             Stack(p, 5, {13, 14, 15, 16, 17, 18, 1, 2, 3, 4, 5, 6});
         }},
        {"run in the middle of a mixed stack", GameOutcome::BlackBySixStack,
         [](Position& p) {
             Stack(p, 12, {1, 2, 13, 14, 15, 16, 17, 18, 3});
         }},
        {"two squares, the second wins", GameOutcome::WhiteBySixStack,
         [](Position& p) {
             // Square 0 holds no run of six, so only square 15 can produce the result.
             Stack(p, 0, {13, 14, 15, 16, 17, 1, 18});
             Stack(p, 15, {2, 3, 4, 5, 6, 7});
         }},
    };
    for (const Case& c : cases) {
        Position p = InitialPosition();
        c.build(p);
        EXPECT_EQ(GameResult(p), c.expected) << c.name;
        EXPECT_EQ(GameResult(vortana::testing::Single(p), 1), c.expected) << c.name;
    }
}

// Height 30000, height -5 and square 40 lie outside the values used elsewhere, and the result must
// still be None.
TEST(GameResult, GarbageHeightsAreSafe) {
    Position p = InitialPosition();
    Stack(p, 0, {13, 14, 15, 16, 17, 18});
    p[13].Height = 30000;
    p[14].Height = -5;
    p[1].Square = 40;
    p[1].Height = 7;
    EXPECT_EQ(GameResult(p), GameOutcome::None);
}
