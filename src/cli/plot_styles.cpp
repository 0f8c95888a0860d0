#include "cli/plot_styles.h"

#include <array>
#include <vector>

namespace quillons {
namespace {

// Chosen one after another, each as far as could be from those before it and from the white
// page, among colours dark enough for thin lines (CIELAB lightness 20 to 62): any two are at least
// 31 CIELAB units apart, and the first lines, which a small plot uses, are the most distinct.
constexpr std::array<unsigned, lineStyleCount> colours = {
    0x1f77b4, 0xff0000, 0x0000ff, 0x00aa00, 0xff33bb, 0x553300, 0x441188, 0x228866, 0xdd7788,
    0x999922, 0xdd7722, 0xdd11ff, 0x552244, 0xff0066, 0x0077ff, 0xbb77cc, 0x990011, 0x888888,
    0x335500, 0x114444, 0xaa1166, 0x6644ee, 0xaa8855, 0x223377, 0xaa22bb,
};

// Solid, dashes of six lengths, dots, and dash-dot forms; no pattern is longer than the legend's
// sample of its line.
const std::array<std::vector<double>, lineStyleCount> dashPatterns = {{
    {},
    {10, 3},
    {2, 2.5},
    {12, 3, 2, 3},
    {5, 3},
    {12, 3, 2, 3, 2, 3},
    {18, 5},
    {1.5, 5},
    {7, 3, 7, 3, 2, 3},
    {3, 2},
    {16, 3, 6, 3},
    {8, 7},
    {6, 2, 2, 2},
    {22, 4, 2, 4},
    {8, 2, 2, 2, 2, 2},
    {26, 6},
    {3, 3, 3, 9},
    {12, 2},
    {20, 3, 3, 3, 3, 3},
    {1.5, 2.5, 1.5, 8},
    {4, 6},
    {16, 3, 2, 3, 2, 3, 2, 3},
    {6, 6, 1.5, 6},
    {10, 2, 4, 2},
    {30, 3, 3, 3},
}};

}  // namespace

LineStyle lineStyle(std::size_t index) {
  const unsigned rgb = colours.at(index);
  return {static_cast<double>((rgb >> 16) & 0xff) / 255,
          static_cast<double>((rgb >> 8) & 0xff) / 255, static_cast<double>(rgb & 0xff) / 255,
          dashPatterns.at(index)};
}

}  // namespace quillons
