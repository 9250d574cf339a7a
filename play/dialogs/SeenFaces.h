#pragma once
// What the player sees of a piece in the move and onboarding dialogs: the
// face on top, and for his own pieces the face underneath too (he knows both
// sides of them). A face not seen is nothing; how a face looks is the
// dialog's business.

#include <optional>

#include "engine/GameCodes.h"

namespace vortana {

struct SeenFaces {
    std::optional<Face> Upper;  // the face on top
    std::optional<Face> Lower;  // the face underneath
    bool operator==(const SeenFaces&) const = default;
};

// A piece of the player's own side showing `weapon`: that face and the one it
// hides (blank for a face the piece does not have).
SeenFaces OwnPieceFaces(int piece, Face weapon);
// The top enemy piece of a square: only the face it shows.
inline SeenFaces EnemyTopFaces(Face weapon) { return SeenFaces{weapon, std::nullopt}; }

}  // namespace vortana
