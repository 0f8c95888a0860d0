#include "requests/chart_palette.h"

#include <fmt/format.h>

namespace quillons {
namespace {

constexpr Colour rgb(unsigned value) {
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}

template <std::size_t n>
constexpr std::array<Colour, n> colours(const unsigned (&values)[n]) {
  std::array<Colour, n> list{};
  for (std::size_t i = 0; i < n; ++i) list[i] = rgb(values[i]);
  return list;
}

// Chosen one after another, each as far as could be from those before it: on white, among colours
// dark enough for thin lines (CIELAB lightness 20 to 62), any two at least 31 CIELAB units apart,
// and the first lines, which a small plot uses, the most distinct.
constexpr unsigned onWhite[] = {
    0x1f77b4, 0xff0000, 0x0000ff, 0x00aa00, 0xff33bb, 0x553300, 0x441188, 0x228866, 0xdc7378,
    0x999922, 0xdd7722, 0xdd11ff, 0x552244, 0xff0066, 0x0077ff, 0xbb77cc, 0x990011, 0x888888,
    0x335500, 0x114444, 0xaa1166, 0x6644ee, 0xaa8855, 0x223377, 0xaa22bb,
};
// Chosen the same way among the colours light enough for the dark panel (3.2:1 at least), any two
// at least 34 units apart, then each given to the line whose light colour it is nearest in hue,
// so that a cable keeps its look from one scheme to the other where it can.
constexpr unsigned onDark[] = {
    0x4b96d2, 0xff0000, 0x962dff, 0x00ff00, 0xff00a5, 0xffe187, 0x69785a, 0x00ffd2, 0xf0b4a5,
    0xe1ff00, 0xffb400, 0xff00ff, 0x966987, 0xd22d3c, 0x2db4b4, 0xf0c3ff, 0xa55a00, 0xa5d296,
    0x2d8700, 0xa5ff87, 0xff78a5, 0x5a69ff, 0x969600, 0xe1ffff, 0xb43cb4,
};

// The page's own colours of its panels in each scheme.
constexpr ChartPalette light = {rgb(0xffffff), rgb(0x16191d), rgb(0x4b5561),   rgb(0xdde2e7),
                                rgb(0x6b7785), rgb(0xc2410c), colours(onWhite)};
constexpr ChartPalette dark = {rgb(0x1a1f25), rgb(0xe9ecef), rgb(0xaab4bf),  rgb(0x333c46),
                               rgb(0x7d8996), rgb(0xfdba74), colours(onDark)};

}  // namespace

std::string hexColour(Colour colour) {
  return fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

const ChartPalette& chartPalette(ChartScheme scheme) {
  return scheme == ChartScheme::Dark ? dark : light;
}

}  // namespace quillons
