#pragma once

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

// A colour number as handed to the screen: rounded to the nearest integer, halves to even.
int colourNumber(float value);

void setNormalColours(Screen& screen, const ColourScheme& scheme);
void setBoxColours(Screen& screen, const ColourScheme& scheme);

}  // namespace quillons
