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

struct PlotDrawing {
  PlotFormat format = PlotFormat::Svg;
  bool linearFrequency = false;
  double fromMhz = 0, toMhz = 0;
  std::string title;     // "TAVRIN cables, 100 ft long"
  std::string lossName;  // what the lines show: "Insertion loss" or "Attenuation"
  std::vector<PlotLine> lines;
};

// The module's entry point, found by its name: draws the plot into out, and says whether cairo
// could write all of it.
using DrawPlot = bool (*)(const PlotDrawing& drawing, std::ostream& out);
inline constexpr const char* drawPlotName = "quillonsDrawPlot";

// The module's interface number, found by its name: a module of another build, whose
// PlotDrawing may differ, is refused rather than called.
using PlotInterface = int (*)();
inline constexpr const char* plotInterfaceName = "quillonsPlotInterface";
inline constexpr int plotInterface = 1;

}  // namespace quillons
