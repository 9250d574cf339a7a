/*
 * Maps game names and record text to numbers and letters for the shift scheme. NameCodeSum walks a
 * text one UTF-8 character at a time and adds up each character's Windows-1252 code. ShiftLetters,
 * UnshiftLetters, ScrambleText and UnscrambleText all run through ShiftEachCharacter and differ
 * only in the shift each position gets. Each unshift adds the complement of the matching shift, so
 * it undoes it. NameTag and CharacterCount use the same character walk.
 */
#include "records/Scramble.h"

#include <climits>

#include "engine/Errors.h"
#include "records/Utf8.h"

namespace vortana {

namespace {

constexpr int QuestionMark = 63;

// Windows-1252 code of a Unicode character, or 63 when the page lacks it.
int Windows1252Code(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    switch (cp) {
    case 0x20AC: return 0x80;
    case 0x201A: return 0x82;
    case 0x0192: return 0x83;
    case 0x201E: return 0x84;
    case 0x2026: return 0x85;
    case 0x2020: return 0x86;
    case 0x2021: return 0x87;
    case 0x02C6: return 0x88;
    case 0x2030: return 0x89;
    case 0x0160: return 0x8A;
    case 0x2039: return 0x8B;
    case 0x0152: return 0x8C;
    case 0x017D: return 0x8E;
    case 0x2018: return 0x91;
    case 0x2019: return 0x92;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x02DC: return 0x98;
    case 0x2122: return 0x99;
    case 0x0161: return 0x9A;
    case 0x203A: return 0x9B;
    case 0x0153: return 0x9C;
    case 0x017E: return 0x9E;
    case 0x0178: return 0x9F;
    default: return QuestionMark;
    }
}

// A byte that is not part of valid UTF-8 is read as a Windows-1252 byte.
int StrayByteCode(unsigned char b) {
    switch (b) {
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D: return QuestionMark;  // unassigned in the code page
    default: return b;
    }
}

int CharacterCode(const utf8::Character& c) {
    return c.Valid ? Windows1252Code(c.CodePoint) : StrayByteCode(static_cast<unsigned char>(c.CodePoint));
}

// Letter value of one character: only a single ASCII byte can be a letter.
int CharacterValue(std::string_view text, const utf8::Character& c, std::size_t pos) {
    // A stray byte also has Length 1 and goes through LetterToNumber, which gives 25 for any byte
    // outside a..y and A..Y; every multi-byte character is 25 as well.
    return c.Length == 1 ? LetterToNumber(text[pos]) : 25;
}

int Mod26(long long amount) {
    // In C++ the result of % keeps the sign of the amount, so a negative remainder is lifted back
    // into 0..25: -27 % 26 is -1, which gives 25.
    const long long r = amount % 26;
    return static_cast<int>(r < 0 ? r + 26 : r);
}

// Rebuilds `text` with one letter per character: the letter value plus the
// shift that `shiftAt(i)` gives for position i (from 1), modulo 26.
template <typename ShiftAt>
std::string ShiftEachCharacter(std::string_view text, ShiftAt shiftAt) {
    std::string out;
    out.reserve(text.size());
    long long index = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Character c = utf8::CharacterAt(text, pos);
        ++index;
        const int value = CharacterValue(text, c, pos);
        // The value is at most 25 and the shift at most 26, so a single % 26 lands in a..z: for
        // example 'Y' (24) shifted by 3 gives 27 % 26 = 1, which is 'b'.
        out += static_cast<char>('a' + (value + shiftAt(index)) % 26);
        pos += c.Length;
    }
    return out;
}

}  // namespace

long long NameCodeSum(std::string_view utf8Text) {
    long long sum = 0;
    for (std::size_t pos = 0; pos < utf8Text.size();) {
        const utf8::Character c = utf8::CharacterAt(utf8Text, pos);
        sum += CharacterCode(c);
        pos += c.Length;
    }
    return sum;
}

int SumNameCodes(std::string_view utf8Text) {
    const long long sum = NameCodeSum(utf8Text);
    // The 64-bit sum is checked here so that a caller that needs an int gets an error instead of a
    // wrapped value.
    if (sum > INT_MAX) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game name is too long to be used.");
    }
    return static_cast<int>(sum);
}

int LetterToNumber(char c) {
    if (c >= 'a' && c <= 'y') return c - 'a';
    if (c >= 'A' && c <= 'Y') return c - 'A';
    return 25;
}

std::string NumberToLetter(int n) {
    if (n < 0 || n > 25) return {};
    return std::string(1, static_cast<char>('a' + n));
}

void ShiftLetters(long long amount, std::string& text) {
    const int shift = Mod26(amount);
    text = ShiftEachCharacter(text, [shift](long long) { return shift; });
}

void UnshiftLetters(long long amount, std::string& text) {
    // Adding 26 minus the shift undoes ShiftLetters with the same amount. A multiple of 26 gives
    // 26, which the % 26 turns into no change. Letters come back lowercase, and anything that was
    // not a letter a..y or A..Y comes back as 'z'.
    const int shift = 26 - Mod26(amount);
    text = ShiftEachCharacter(text, [shift](long long) { return shift; });
}

std::string ScrambleText(std::string_view text, std::string_view gameName) {
    const int nameShift = Mod26(NameCodeSum(gameName));
    // Position i gets i plus the name's shift: with a name shift of 0, "aa" becomes "bc".
    return ShiftEachCharacter(text, [nameShift](long long i) { return Mod26(i + nameShift); });
}

std::string UnscrambleText(std::string_view text, std::string_view gameName) {
    const int nameShift = Mod26(NameCodeSum(gameName));
    return ShiftEachCharacter(text, [nameShift](long long i) { return 26 - Mod26(i + nameShift); });
}

int MoveLineShift(long long nameSum, int piece, long long line) {
    return Mod26(Mod26(nameSum) + static_cast<long long>(PieceShiftFactor) * piece + Mod26(line));
}

std::string NameTag(std::string_view gameName) {
    std::size_t pos = 0;
    // The loop steps over whole characters, so a multi-byte character is never split: a name that
    // starts with a two-byte letter takes six bytes for its five characters.
    for (int taken = 0; taken < 5 && pos < gameName.size(); ++taken) {
        pos += utf8::CharacterAt(gameName, pos).Length;
    }
    return std::string(gameName.substr(0, pos));
}

std::size_t CharacterCount(std::string_view utf8Text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8Text.size(); ++count) pos += utf8::CharacterAt(utf8Text, pos).Length;
    return count;
}

}  // namespace vortana
