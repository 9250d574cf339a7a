#pragma once
// Walking a UTF-8 text character by character. Bytes that do not form a valid
// sequence are returned one at a time, flagged, so that every byte of any
// input belongs to exactly one "character" and nothing is ever skipped.

#include <cstddef>
#include <string_view>

namespace vortana::utf8 {

struct Character {
    char32_t CodePoint = 0;  // the decoded character, or the stray byte itself
    std::size_t Length = 0;  // bytes taken (at least 1)
    bool Valid = false;      // false for a stray byte
};

// The character starting at `pos` (pos < text.size()).
inline Character CharacterAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return {lead, 1, false};
    }
    if (text.size() - pos < length) return {lead, 1, false};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0u) != 0x80u) return {lead, 1, false};
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {lead, 1, false};
    return {cp, length, true};
}

}  // namespace vortana::utf8
