#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Errors.h"
#include "records/Scramble.h"

namespace vortana {
namespace {

TEST(Scramble, LetterValues) {
    EXPECT_EQ(LetterToNumber('a'), 0);
    EXPECT_EQ(LetterToNumber('A'), 0);
    EXPECT_EQ(LetterToNumber('y'), 24);
    EXPECT_EQ(LetterToNumber('Y'), 24);
    for (char c : {'z', 'Z', '7', ' ', ',', '\0', '\xE9'}) EXPECT_EQ(LetterToNumber(c), 25) << int(c);
    EXPECT_EQ(NumberToLetter(0), "a");
    EXPECT_EQ(NumberToLetter(25), "z");
    EXPECT_EQ(NumberToLetter(26), "");
    EXPECT_EQ(NumberToLetter(-1), "");
}

TEST(Scramble, NameSumUsesWindows1252Codes) {
    struct Case {
        std::string text;
        int sum;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"ab", 97 + 98},
        {"\xC3\xA9", 233},         // é
        {"\xE2\x82\xAC", 128},     // € sits at 0x80 in the code page
        {"\xC5\xB8", 159},         // Ÿ
        {"\xE4\xB8\xAD", 63},      // a character the code page lacks counts as "?"
        {"\xF0\x9F\x98\x80", 63},  // so does one outside the basic plane
        {"\xC2\x81", 63},          // an unassigned slot of the code page
        {"\xE9", 233},             // a stray byte is taken as a code-page byte
        {"caf\xE9", 99 + 97 + 102 + 233},
        {"\x81", 63},
    };
    for (const Case& c : cases) EXPECT_EQ(SumNameCodes(c.text), c.sum) << c.text;
}

TEST(Scramble, LongNamesDoNotOverflow) {
    const std::string name(2000, 'z');  // far beyond the old 16-bit limit
    EXPECT_EQ(SumNameCodes(name), 2000 * 122);
    EXPECT_EQ(NameCodeSum(name), 2000LL * 122);
    // Only the sum modulo 26 matters: a long name shifts like a short one with
    // the same remainder. 244000 = 26 x 9384 + 16, and "\x10" has the code 16.
    EXPECT_EQ(ScrambleText("hello", name), ScrambleText("hello", "\x10"));
}

TEST(Scramble, ShiftAndUnshiftWrapAroundTheAlphabet) {
    std::string text = "az";
    ShiftLetters(1, text);
    EXPECT_EQ(text, "ba");
    UnshiftLetters(1, text);
    EXPECT_EQ(text, "az");
    std::string wide = "Hello, World";
    ShiftLetters(27, wide);
    std::string narrow = "Hello, World";
    ShiftLetters(1, narrow);
    EXPECT_EQ(wide, narrow);
    EXPECT_EQ(narrow, "ifmmpaaxpsme");           // capitals lowered, "," and " " read as "z"
    std::string accented = "\xC3\xA9t\xC3\xA9";  // été: three characters
    ShiftLetters(0, accented);
    EXPECT_EQ(accented, "ztz");
}

TEST(Scramble, KnownScramble) {
    // "ab" sums to 195 = 7 x 26 + 13: position i shifts by 13 + i.
    EXPECT_EQ(ScrambleText("aaa", "ab"), "opq");
    EXPECT_EQ(UnscrambleText("opq", "ab"), "aaa");
    EXPECT_EQ(MoveLineShift(195, 1, 1), (195 + 7 + 1) % 26);
    EXPECT_EQ(MoveLineShift(195, 24, 80000), (195 + 7 * 24 + 80000) % 26);
}

TEST(Scramble, Properties) {
    const std::string name = "Email Player1 vs Player2";
    EXPECT_EQ(ScrambleText("", name), "");
    EXPECT_EQ(UnscrambleText("", name), "");
    for (const std::string text : {"a", "password", "with space", "\xC3\xA9l\xC3\xA8ve"}) {
        EXPECT_EQ(ScrambleText(text, name).size(), CharacterCount(text)) << text;
    }
    EXPECT_EQ(ScrambleText("SeCrEt", name), ScrambleText("secret", name));
    EXPECT_EQ(ScrambleText("pass7word", name), ScrambleText("passzword", name));
    EXPECT_EQ(ScrambleText("pass word", name), ScrambleText("passzword", name));
    EXPECT_EQ(UnscrambleText(ScrambleText("abcxyz", name), name), "abcxyz");
    EXPECT_EQ(UnscrambleText(ScrambleText("Ab9 y", name), name), "abzzy");
    EXPECT_NE(ScrambleText("secret", name), ScrambleText("secret", "Another game"));
    const std::string scrambled = ScrambleText("anything at all", name);
    for (char c : scrambled) EXPECT_TRUE(c >= 'a' && c <= 'z');
}

TEST(Scramble, NameTagCountsCharacters) {
    struct Case {
        std::string name, tag;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"abc", "abc"},
        {"abcde", "abcde"},
        {"Email Player1 vs Player2", "Email"},
        {"\xC3\x9C\x62\xC3\xA9r game", "\xC3\x9C\x62\xC3\xA9r "},  // Über game -> "Über "
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\x90\x8D\xE5\xAD\x97\xE5\x95\x8A\xE5\x93\x88",
         "\xE4\xB8\xAD\xE6\x96\x87\xE5\x90\x8D\xE5\xAD\x97\xE5\x95\x8A"},  // six CJK characters -> five
        {"ab\xE9\xE9\xE9zz", "ab\xE9\xE9\xE9"},                            // stray bytes count one each
        {"ab\xE2\x82", "ab\xE2\x82"},                                      // a cut-off sequence
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameTag(c.name), c.tag) << c.name;
        EXPECT_LE(CharacterCount(NameTag(c.name)), 5u);
    }
}

}  // namespace
}  // namespace vortana
