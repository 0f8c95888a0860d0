#pragma once

#include <cstddef>
#include <span>

namespace quillons {

// How one line of a plot is drawn: a colour and a dash pattern (lengths in points, on then off;
// none for a solid line).
struct LineStyle {
  double red, green, blue;
  std::span<const double> dashes;
};

// Enough styles for every cable: each has a colour and a dash pattern of its own, so that 25
// lines can be told apart on screen and in black and white.
constexpr std::size_t lineStyleCount = 25;

// The style of the plot's line `index` (0 to lineStyleCount - 1).
LineStyle lineStyle(std::size_t index);

}  // namespace quillons
