#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

namespace quillons {

struct PlotLine {
  std::string name;
  std::vector<std::pair<double, double>> points;  // MHz, dB
};

// Everything a plot shows, its numbers already computed.
struct PlotPicture {
  std::string title;
  std::string lossName;  // "Insertion loss" or "Attenuation"
  double fromMhz = 0, toMhz = 0;
  bool logarithmicFrequency = true;
  bool logarithmicLoss = false;  // every point above 0 dB
  std::vector<PlotLine> lines;
};

constexpr double plotWidth = 960, plotHeight = 600;

// Draws the picture on a plotWidth x plotHeight surface: axes, grid, title, one line per entry in
// its own style, and a legend whose entries show each line's colour and dash.
void drawPlot(cairo_t* cr, const PlotPicture& picture);

// The loss axis: its ends and the losses that get a grid line and a label. A logarithmic axis
// runs between powers of ten and marks each decade, and 2 and 5 within it when it spans at most
// three decades.
struct LossScale {
  double low = 0, high = 1;
  std::vector<double> ticks;
};
LossScale lossScale(double lowestDb, double highestDb, bool logarithmic);

}  // namespace quillons
