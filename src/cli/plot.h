#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "cli/sweep.h"

namespace quillons {

struct PlotOptions {
  std::string output;  // .svg, .png or .pdf
  bool linearFrequency = false;
  bool logarithmicLoss = false;
};

// Insertion loss (attenuation without connectors) against frequency, one line per cable that has
// values in the range, each ending at its cable's maximum frequency. Returns how many lines it
// drew.
int writePlot(const Catalogue& catalogue, const Selection& selection,
              const std::vector<float>& frequencies, const PlotOptions& options);

}  // namespace quillons
