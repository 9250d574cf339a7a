/*
 * Checks the fixed help texts line by line against what the player should see. `Lines` cuts each
 * text at carriage returns, so every expected vector spells out the on-screen lines, blank ones
 * included. The About text is checked only at its head line by line, with its later wording found
 * by substring search.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "play/HelpTexts.h"
#include "play/Version.h"

namespace vortana {
namespace {

// Splits only at '\r', so any '\n' stays inside a line. For example "a\rb" gives {"a", "b"}, and
// "a\r" gives {"a", ""}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t cr; (cr = text.find('\r', start)) != std::string::npos; start = cr + 1) {
        lines.push_back(text.substr(start, cr - start));
    }
    // The text after the last '\r' is always added, so an empty text gives one empty line rather
    // than none.
    lines.push_back(text.substr(start));
    return lines;
}

TEST(HelpTexts, FlippingPiecesLineByLine) {
    const std::vector<std::string> expected = {
        "Double-click pieces to flip them over.",
        "",
        "A piece can be flipped before it is moved.",
        "Tip: it is almost always best to onboard Masks",
        "with their blank sides facing up.   Later you",
        "can flip them to surprise your opponent.",
        "",
        "Only the four pieces across the top row",
        "can be flipped.",
    };
    EXPECT_EQ(Lines(FlippingPiecesText()), expected);
    EXPECT_EQ(FlippingPiecesText().find('\n'), std::string::npos);
}

TEST(HelpTexts, DevelopmentGivesTheMakersAddresses) {
    const std::vector<std::string> expected = {
        "The Vortana program is designed to allow you to",
        "plug in your own 'computer player' program.  For more",
        "information check out our web site or send an email.",
        "",
        MakerWebAddress,
        MakerContactAddress,
    };
    EXPECT_EQ(Lines(DevelopmentText()), expected);
    // The line comparison above checks against the same constant, so it cannot catch a malformed
    // address; this check at least requires an '@'.
    EXPECT_NE(std::string(MakerContactAddress).find('@'), std::string::npos);
}

TEST(HelpTexts, AboutNamesTheVersionAndOurNotice) {
    const std::vector<std::string> lines = Lines(AboutText());
    // ASSERT rather than EXPECT, because the checks below index lines[0] to lines[3] and must not
    // run on a shorter text.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Virtual Vortana");
    EXPECT_EQ(lines[1], std::string("Version ") + ProgramVersion);
    // The project version as CMake knows it: numbers and dots, nothing left unfilled.
    EXPECT_TRUE(std::regex_match(ProgramVersion, std::regex("[0-9]+(\\.[0-9]+){1,3}"))) << ProgramVersion;
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Copyright \u00A9 The Virtual Vortana authors.  All rights reserved.");
    // Past the fourth line only substrings are sought, so the later wording and line breaks may
    // change freely.
    const std::string text = AboutText();
    EXPECT_NE(text.find("without any warranty"), std::string::npos);
    EXPECT_NE(text.find(MakerWebAddress), std::string::npos);
}

}  // namespace
}  // namespace vortana
