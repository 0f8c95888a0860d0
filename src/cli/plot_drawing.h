#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What the tool hands the plot module: the lines to draw, computed by the tool, and the stream
// the drawing goes to. Only the module links cairo, and only `quillons plot` loads it, so that
// every other command starts without the graphics libraries.
namespace quillons {

enum class PlotFormat { Svg, Png, Pdf };

struct PlotLine {
  std::string name;
  std::vector<std::pair<double, double>> points;  // MHz, dB
};

// Everything a plot shows, its numbers already computed.
struct PlotPicture {
  PlotFormat format = PlotFormat::Svg;
  std::string title;
  std::string lossName;  // "Insertion loss" or "Attenuation"
  double fromMhz = 0, toMhz = 0;
  bool logarithmicFrequency = true;
  bool logarithmicLoss = false;  // every point above 0 dB
  std::vector<PlotLine> lines;
};

constexpr double plotWidth = 960, plotHeight = 600;

// The module's entry point, found by its name: draws the picture on a plotWidth x plotHeight
// page (axes, grid, title, one line per entry in its own style, and a legend whose entries show
// each line's colour and dash) into out, and says whether cairo could write all of it.
using DrawPlot = bool (*)(const PlotPicture& picture, std::ostream& out);
inline constexpr const char* drawPlotName = "quillonsDrawPlot";

// The module's interface number, found by its name: a module of another build, whose
// PlotPicture may differ, is refused rather than called.
using PlotInterface = int (*)();
inline constexpr const char* plotInterfaceName = "quillonsPlotInterface";
inline constexpr int plotInterface = 2;

// The loss axis: its ends and the losses that get a grid line and a label. A logarithmic axis
// runs between powers of ten and marks each decade, and 2 and 5 within it when it spans at most
// three decades. Part of the module's drawing; declared here for its tests.
struct LossScale {
  double low = 0, high = 1;
  std::vector<double> ticks;
};
LossScale lossScale(double lowestDb, double highestDb, bool logarithmic);

}  // namespace quillons
