#pragma once

#include <ostream>

#include "requests/chart.h"
#include "requests/chart_palette.h"

// What the tool hands the plot module: the chart laid out by the core, its colours, and the stream
// the drawing goes to. The tool writes SVG itself; only PNG and PDF need cairo, so only the module
// links it, and only `quillons plot` to one of them loads it, so that every other command starts
// without the graphics libraries.
namespace quillons {

enum class PlotFormat { Svg, Png, Pdf };

struct PlotPicture {
  PlotFormat format = PlotFormat::Png;  // PNG or PDF: the module draws no SVG
  ChartModel chart;
  ChartPalette palette;
};

// The module's entry point, found by its name: renders the chart's parts as the SVG writer draws
// them (the same positions, colours, dashes and texts) into out, a PDF with the chart's title as
// its Title, and says whether cairo could write all of it.
using DrawPlot = bool (*)(const PlotPicture& picture, std::ostream& out);
inline constexpr const char* drawPlotName = "quillonsDrawPlot";

// The module's interface number, found by its name: a module of another build, whose
// PlotPicture may differ, is refused rather than called.
using PlotInterface = int (*)();
inline constexpr const char* plotInterfaceName = "quillonsPlotInterface";
inline constexpr int plotInterface = 4;

}  // namespace quillons
