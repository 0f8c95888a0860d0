#pragma once

#include <cstddef>
#include <span>

#include "base/input_limits.h"
#include "catalogue/catalogue.h"
#include "requests/chart_palette.h"

namespace quillons {

// How a line of a chart is drawn: the palette's line colour `colour` and a dash pattern (lengths
// in the chart's units, on then off; none for a solid line).
struct LineStyle {
  std::size_t colour = 0;
  std::span<const double> dashes;
};

constexpr std::size_t dashPatternCount = 25;

// The most lines a chart can have: every built-in cable and every cable of the largest user
// catalogue.
constexpr std::size_t mostChartLines = CableCatalogue::cableCount + mostUserCables;

// The style of the line of cable `cable` (1 and up), the same on every face and in every chart,
// so that a cable looks the same in the tool's plot, on the page and beside its row of the table.
// The 25 built-in cables each have a colour and a dash pattern of their own, so that they can be
// told apart in black and white too; past them the colours come round again, each time with
// another dash pattern, so that no two cables up to mostChartLines share both.
LineStyle lineStyleOf(int cable);

// The longest dash period of all the patterns, for a legend's sample that shows a whole one.
double longestDashPeriod();

}  // namespace quillons
