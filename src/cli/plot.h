#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/plot_drawing.h"
#include "cli/progress.h"
#include "requests/sweep.h"

namespace quillons {

// The format named by --format ("svg", "png" or "pdf"), or else by the extension of the output
// file; standard output ("-") is SVG unless --format says otherwise.
PlotFormat plotFormatOf(const std::string& output, const std::string& format);

struct PlotOptions {
  PlotFormat format = PlotFormat::Svg;
  bool linearFrequency = false;
  bool logarithmicLoss = false;
};

// Insertion loss (attenuation without connectors) against frequency, one line per cable that has
// values in the range, each ending at its cable's maximum frequency, written to out: the core's
// chart, as its SVG or rendered by the plot module. Returns how many lines it drew. A write that
// fails throws OutputError for what ("standard output" or the file's name), as does a plot module
// that cannot be loaded for a PNG or a PDF. A user cable's line is named with " (user)" after it.
// A plot that takes long shows the points computed on the progress display.
int writePlot(const CableSet& cables, const Selection& selection,
              const std::vector<float>& frequencies, const PlotOptions& options, std::ostream& out,
              const std::string& what, const ProgressDisplay& progress = {});

}  // namespace quillons
