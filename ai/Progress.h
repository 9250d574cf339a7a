#pragma once
// How a chooser tells its caller how far it has got.

#include <functional>

namespace vortana {

// Called as the choice advances with (done, total); (0, total) empties the bar.
using ProgressCallback = std::function<void(int examined, int total)>;

}  // namespace vortana
