#include "requests/line_styles.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace quillons {
namespace {

static_assert(lineColourCount * dashPatternCount >= mostChartLines,
              "every cable a chart can show needs a colour and dash pattern of its own");

// Solid, dashes of six lengths, dots, and dash-dot forms, for lines 1.5 units wide.
const std::array<std::vector<double>, dashPatternCount> dashPatterns = {{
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

LineStyle lineStyleOf(int cable) {
  const std::size_t index =
      static_cast<std::size_t>(std::max(cable, 1) - 1) % (lineColourCount * dashPatternCount);
  const std::size_t colour = index % lineColourCount;
  // Each round of the colours shifts the dash patterns by one more.
  const std::size_t round = index / lineColourCount;
  return {colour, dashPatterns[(colour + round) % dashPatternCount]};
}

double longestDashPeriod() {
  double longest = 0;
  for (const std::vector<double>& pattern : dashPatterns)
    longest = std::max(longest, std::accumulate(pattern.begin(), pattern.end(), 0.0));
  return longest;
}

}  // namespace quillons
