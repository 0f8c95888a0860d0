/*
 * Rounds the scheme's colours and sets them as the screen's current pair.
 */
#include "console/colour_scheme.h"

#include <cmath>

namespace quillons {

int colourNumber(float value) {
  // nearbyint follows the current rounding mode; by default 2.5 gives 2.
  return static_cast<int>(std::nearbyint(value));
}

void setNormalColours(Screen& screen, const ColourScheme& scheme) {
  screen.setColours(colourNumber(scheme.normalForeground), colourNumber(scheme.normalBackground));
}

void setBoxColours(Screen& screen, const ColourScheme& scheme) {
  screen.setColours(colourNumber(scheme.boxForeground), colourNumber(scheme.boxBackground));
}

}  // namespace quillons
