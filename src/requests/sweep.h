#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "requests/inputs.h"
#include "requests/sweep_steps.h"
#include "requests/table_output.h"

namespace quillons {

// Which frequencies a sweep or a plot takes.
struct FrequencySteps {
  float fromMhz = 0;
  float toMhz = 0;
  std::optional<double> stepMhz;  // every step from the start, or else
  int points = 0;                 // this many points, evenly or (logarithmic) by equal ratios
  bool logarithmic = false;
};

// The frequencies in order, each in the entry screen's range, computed one at a time so that a
// sweep of any length holds none of them. A sweep by points starts at --from (one point is --from
// alone), ends at --to, and keeps 7 significant digits in the points between. Refuses a sweep with
// no point.
class FrequencyList {
 public:
  explicit FrequencyList(const FrequencySteps& steps);
  std::size_t size() const { return count_; }
  float operator[](std::size_t index) const;
  float front() const { return (*this)[0]; }
  float back() const { return (*this)[count_ - 1]; }  // the highest

 private:
  FrequencySteps steps_;
  std::optional<DecimalSteps> decimal_;  // for a stepped sweep
  std::size_t count_ = 0;
};

// All of them at once, for a plot.
std::vector<float> sweepFrequencies(const FrequencySteps& steps);

// A sweep's selection: the mode follows from whether connectors were given.
struct Selection {
  CalcMode mode = CalcMode::AttenuationMode;
  Length length;
  std::optional<std::pair<int, int>> connectors;
  std::vector<int> cables;  // empty: every cable of the mode
};

// The cables a selection covers, checked against its mode (insertion loss has cables 1-13 only
// of the built-in ones).
std::vector<int> selectedCables(const Selection& selection, const CableSet& cables);

// A correction table is for the one cable of --cable, which no other format takes.
void selectCorrectionCable(Selection& selection, const std::vector<std::string>& cableOptions,
                           Format format, const CableSet& cables);

// A sweep checked whole before its first byte: the cables it covers, in order, and the job at its
// first frequency, with the length class of every row. The connectors are checked at the top
// frequency, the one a connector refuses first, and a correction table for its one cable.
struct SweepPlan {
  std::vector<int> cables;
  JobSpec job;
};
SweepPlan planSweep(const CableSet& cables, const Selection& selection,
                    const FrequencyList& frequencies, Format format);

}  // namespace quillons
