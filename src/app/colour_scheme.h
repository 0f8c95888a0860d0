#pragma once

#include <string_view>

#include "console/screen.h"

namespace quillons {

// The colours of the whole run, as read from the command line (so possibly fractional).
struct ColourScheme {
  float normalForeground = 15;  // bright white
  float normalBackground = 1;   // blue
  float boxForeground = 14;     // yellow
  float boxBackground = 5;      // magenta
  bool operator==(const ColourScheme&) const = default;
};

// Four colour numbers at characters 1-2, 4-5, 7-8 and 10-11 of the command line. A text shorter
// than 11 characters, a value outside 0-15, or a pair that is equal (as typed, or as the screen
// would show it) gives the defaults, silently.
ColourScheme parseColourArguments(std::string_view text);

// A colour number as handed to the screen: rounded to the nearest integer, halves to even.
int colourNumber(float value);

void setNormalColours(Screen& screen, const ColourScheme& scheme);
void setBoxColours(Screen& screen, const ColourScheme& scheme);

}  // namespace quillons
