// A gentle wave in 40 short straight steps, no turn of it a corner: a
// line that Smooth and Straighten refit with fewer pieces.
#pragma once

#include <cmath>
#include <string>

namespace penmoor {

inline std::string WaveStroke(int x, int y) {
  std::string wave;
  for (int i = 0; i <= 40; ++i) {
    wave += std::to_string(x + i * 60) + "," + std::to_string(y + static_cast<int>(40 * std::sin(i * 0.4))) + " ";
  }
  return wave;
}

}  // namespace penmoor
