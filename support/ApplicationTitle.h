#pragma once
// The program's name as every window and message box of it carries it.

namespace vortana {

inline constexpr const char* ApplicationTitle = "Virtual Vortana";

}  // namespace vortana
