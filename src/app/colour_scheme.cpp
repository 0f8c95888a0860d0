/*
 * Reads the colour scheme from the command line and hands its colours to the screen. The scheme
 * keeps the numbers as typed, and colourNumber rounds them both when pairs are compared and when
 * colours are set, so the check sees what the screen gets.
 */
#include "app/colour_scheme.h"

#include <cmath>

#include "console/text_services.h"

namespace quillons {
namespace {

bool inRange(float value) {
  return value >= 0 && value <= 15;
}

// A background of 8-15 shows as 0-7, so 1 on 9 is blue on blue although the numbers differ.
bool looksEqual(float foreground, float background) {
  return colourNumber(foreground) == colourNumber(background) % 8;
}

}  // namespace

int colourNumber(float value) {
  // nearbyint follows the current rounding mode, by default to nearest with halves to even: 0.5
  // gives 0 and 1.5 gives 2.
  return static_cast<int>(std::nearbyint(value));
}

ColourScheme parseColourArguments(std::string_view text) {
  if (text.size() < 11) return ColourScheme{};
  const ColourScheme read{parseNumber(text.substr(0, 2)), parseNumber(text.substr(3, 2)),
                          parseNumber(text.substr(6, 2)), parseNumber(text.substr(9, 2))};
  // Both comparisons are needed: 15 on 15 folds to 15 against 7 and would pass looksEqual alone.
  const bool valid = inRange(read.normalForeground) && inRange(read.normalBackground) &&
                     inRange(read.boxForeground) && inRange(read.boxBackground) &&
                     read.normalForeground != read.normalBackground &&
                     read.boxForeground != read.boxBackground &&
                     !looksEqual(read.normalForeground, read.normalBackground) &&
                     !looksEqual(read.boxForeground, read.boxBackground);
  return valid ? read : ColourScheme{};
}

void setNormalColours(Screen& screen, const ColourScheme& scheme) {
  // The background is passed on unfolded, so the screen can receive 8 to 15 here.
  screen.setColours(colourNumber(scheme.normalForeground), colourNumber(scheme.normalBackground));
}

void setBoxColours(Screen& screen, const ColourScheme& scheme) {
  screen.setColours(colourNumber(scheme.boxForeground), colourNumber(scheme.boxBackground));
}

}  // namespace quillons
