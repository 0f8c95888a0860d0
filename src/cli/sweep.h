#pragma once

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "calc/calc_mode.h"
#include "catalogue/catalogue.h"
#include "cli/inputs.h"
#include "cli/table_output.h"

namespace quillons {

// Which frequencies a sweep or a plot takes.
struct FrequencySteps {
  float fromMhz = 0;
  float toMhz = 0;
  std::optional<double> stepMhz;  // every step from the start, or else
  int points = 0;                 // this many points, evenly or (logarithmic) by equal ratios
  bool logarithmic = false;
};

// The frequencies in order, each in the entry screen's range; refuses a sweep with no point.
std::vector<float> sweepFrequencies(const FrequencySteps& steps);

// A sweep's selection: the mode follows from whether connectors were given.
struct Selection {
  CalcMode mode = CalcMode::AttenuationMode;
  Length length;
  std::optional<std::pair<int, int>> connectors;
  std::vector<int> cables;  // empty: every cable of the mode
};

// The cables a selection covers, checked against its mode (insertion loss has cables 1-13 only).
std::vector<int> selectedCables(const Selection& selection);

// One row for each frequency and cable, in CSV or JSON, written as it is computed.
void writeSweep(std::ostream& out, const Catalogue& catalogue, const Selection& selection,
                const std::vector<float>& frequencies, Format format);

}  // namespace quillons
