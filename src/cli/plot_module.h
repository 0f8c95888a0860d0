#pragma once

#include <string>
#include <vector>

#include "cli/plot_drawing.h"

namespace quillons {

// Where the plot module may be, relative to the folder of the running program: beside it in
// lib/quillons as the build leaves it, or in ../lib/quillons as make install puts it.
std::vector<std::string> plotModulePlaces(const std::string& programFolder);

// The drawing function of the plot module, which stays loaded (loading it again is only a
// look-up). A module that is missing, cannot be loaded or is of another build throws
// OutputError: one line, status 1.
DrawPlot loadPlotModule();

}  // namespace quillons
