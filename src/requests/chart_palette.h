#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quillons {

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// "#rrggbb", as SVG and the page's styles write a colour.
std::string hexColour(Colour colour);

// How many line colours a palette has; line_styles.h says which line takes which.
constexpr std::size_t lineColourCount = 25;

// The colours of a chart on one background. Every line colour stands at least 3:1 against the
// background (a line is a graphical object a reader must see), every text colour at least 4.5:1.
struct ChartPalette {
  Colour background, text, muted, grid, axis, marker;
  std::array<Colour, lineColourCount> lines;
};

enum class ChartScheme { Light, Dark };

// The light palette is the tool's (a white page) and the page's light scheme; the dark one is
// the page's dark scheme, on the page's dark panel.
const ChartPalette& chartPalette(ChartScheme scheme);

}  // namespace quillons
