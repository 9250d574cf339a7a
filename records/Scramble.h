#pragma once
// The letter-shift scheme that hides the move lines and the passwords of a
// game record. It keeps a casual reader from seeing hidden faces; it is not
// meant to stand up to a determined one.
//
// Texts are UTF-8. Each character (not each byte) is one letter position, so
// a name or password reads the same here as it did on the single-byte code
// page the records were first written with.

#include <cstddef>
#include <string>
#include <string_view>

namespace vortana {

// Sum of the Windows-1252 codes of the characters of a game name; a character
// the code page lacks counts as "?" (63). A byte that is not valid UTF-8 is
// taken as a Windows-1252 byte, so names from older single-byte records still
// give their original sum. Throws VortanaError (LimitExceeded) only for a
// text whose sum does not fit an int (millions of characters).
int SumNameCodes(std::string_view utf8Text);
// The same sum, 64-bit, never failing; what the shifts are computed from.
long long NameCodeSum(std::string_view utf8Text);

// "A"/"a" -> 0 ... "Y"/"y" -> 24; "Z", "z" and everything else -> 25.
int LetterToNumber(char c);
// 0 -> "a" ... 25 -> "z"; anything else -> "".
std::string NumberToLetter(int n);

// Replace every character by the letter `amount` places further on (or back),
// wrapping within a..z. The result holds one lowercase letter per character.
void ShiftLetters(long long amount, std::string& text);
void UnshiftLetters(long long amount, std::string& text);

// Character i (counting from 1) is shifted by i + the name sum of `gameName`.
std::string ScrambleText(std::string_view text, std::string_view gameName);
std::string UnscrambleText(std::string_view text, std::string_view gameName);

// Multiplier of the piece number in the shift of a move-line letter.
constexpr int PieceShiftFactor = 7;

// Shift of every letter of piece `piece` in move line `line` (both from 1)
// under a game name whose code sum is `nameSum`, reduced to 0..25.
int MoveLineShift(long long nameSum, int piece, long long line);

// The first five characters of the game name (the whole name when shorter).
std::string NameTag(std::string_view gameName);

// Number of characters (UTF-8 aware; a stray byte counts as one).
std::size_t CharacterCount(std::string_view utf8Text);

}  // namespace vortana
