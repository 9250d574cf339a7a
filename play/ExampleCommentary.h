#pragma once
// The running commentary of the built-in example game, one text per row.

#include <string>

namespace vortana {

// The commentary of row 1..15; empty for any other row.
std::string ExampleCommentary(int row);

}  // namespace vortana
