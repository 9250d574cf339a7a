#pragma once
// The texts of the Help menu's message boxes, and the maker's addresses they
// give. Lines are separated by CR; an empty line is two CRs in a row. Each
// box has one OK button and the application's title.

#include <string>

namespace vortana {

// Where players find the makers; the Vortana Development box and the order
// form give them.
inline constexpr const char* MakerWebAddress = "www.virtualvortana.example";
inline constexpr const char* MakerContactAddress = "info@virtualvortana.example";

// Help > Flipping Pieces.
std::string FlippingPiecesText();
// Help > Vortana Development.
std::string DevelopmentText();
// Help > About Vortana: the program's name, version, copyright and
// distribution notice.
std::string AboutText();

}  // namespace vortana
