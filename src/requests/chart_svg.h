#pragma once

#include <string>
#include <string_view>

#include "requests/chart.h"
#include "requests/chart_palette.h"

namespace quillons {

struct ChartSvgOptions {
  // A file of its own begins with the XML declaration; an SVG set into a page does not.
  bool document = true;
  // For a page that follows the pointer: an empty group for its marks (class "pointer") and a
  // transparent rectangle over the plot area that takes the pointer (class "hit").
  bool pointerLayer = false;
};

// The chart as SVG with real text: a <title> (and a <desc> naming the lines) that a screen reader
// reads, <text> for the title, the axis titles, the tick labels and the legend, so that they can
// be searched, copied and edited. Its parts can be found by class: the root carries the scales
// (data-frequency-scale and -loss-scale "log" or "linear", data-from-mhz, data-to-mhz,
// data-loss-low, data-loss-high) and "plot-area" is their rectangle, so that a page can map the
// pointer to a frequency; each line is a path "line" with data-cable, data-name and data-points
// ("MHz,dB ..."), each legend entry a group "legend-entry" with the same data-cable.
std::string chartSvg(const ChartModel& model, const ChartPalette& palette,
                     const ChartSvgOptions& options = {});

// A text as XML holds it in an element or an attribute: the markup characters as entities, and
// what XML cannot hold (control characters, bytes that are not UTF-8) written out as the tool's
// messages write them.
std::string xmlText(std::string_view text);

}  // namespace quillons
