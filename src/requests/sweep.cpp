/*
 * Turns a range given by step or by point count into a list whose points are computed on demand,
 * and checks a cable and connector selection against it before any row is written. The checks rely
 * on the list rising, so that one test at its top frequency stands for the whole range. For a
 * one-cable format selectCorrectionCable has to run before planSweep, since it fills the selection
 * in which checkCorrectionTable wants exactly one cable.
 */
#include "requests/sweep.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <utility>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "calc/job_rules.h"
#include "calc/loss.h"
#include "requests/connector_offers.h"
#include "requests/job_builder.h"
#include "requests/sweep_points.h"
#include "requests/sweep_steps.h"

namespace quillons {
namespace {

bool takesOneCable(Format format) {
  return format == Format::Correction || format == Format::Touchstone;
}

std::string_view formatOption(Format format) {
  return format == Format::Touchstone ? "--format touchstone" : "--format correction";
}

// A correction table, and a Touchstone file, has a loss at every point. The top frequency is the
// first to lose it: a cable's values end at its maximum frequency, and a connector without a VSWR
// in some band is missing from that band on.
void checkCorrectionTable(const CableSet& cables, const JobSpec& job, const Selection& selection,
                          const FrequencyList& frequencies, Format format) {
  const std::string_view option = formatOption(format);
  // An empty selection, which selectedCables reads as every cable of the mode, is refused here as
  // well.
  if (selection.cables.size() != 1)
    throw InputError(fmt::format("{} takes exactly one --cable", option));
  const int cable = selection.cables.front();
  RowCalculator calculator(cables, job, selection.mode);
  // The job comes in at the first frequency, so the calculator has to be moved to the top one
  // before the row is computed.
  calculator.setFrequency(frequencies.back());
  const ResultRow row = calculator.row(cable);
  if (row.status == RowStatus::FrequencyTooHigh) {
    throw InputError(
        fmt::format("{}: cable {} ({}) has no loss above its maximum frequency, {} MHz", option,
                    cable, row.name, cables.maxFrequency(cable)));
  }
  if (row.status == RowStatus::ConnectorNotAvailable) {
    // The message needs the frequency that failed, while job still holds the first one, so a copy
    // is moved to the top.
    JobSpec atTop = job;
    atTop.frequencyMhz = frequencies.back();
    throw InputError(std::string(option) + ": " +
                     unavailableConnectorsText(cables, atTop, row,
                                               fmt::format("cable {} ({})", cable, row.name)));
  }
  if (row.status == RowStatus::NoConnectorData) {
    throw InputError(fmt::format("{}: {} on cable {} ({}) at {} MHz", option,
                                 trimBlanks(row.message), cable, row.name, frequencies.back()));
  }
}

}  // namespace

FrequencyList::FrequencyList(const FrequencySteps& steps) : steps_(steps) {
  checkFrequencyRange(steps.fromMhz);
  checkFrequencyRange(steps.toMhz);
  if (steps.toMhz < steps.fromMhz) throw InputError("--to must not be below --from");
  if (steps.stepMhz) {
    decimal_ = decimalSteps(steps.fromMhz, static_cast<float>(*steps.stepMhz), steps.toMhz);
    // Counted in whole units, so no rounding error adds or drops a point: first 10, last 55 and
    // stride 20 give 45 / 20 + 1 = 3, the division dropping the remainder. The count stays signed
    // and wide until the limit is checked.
    const long long count = (decimal_->last - decimal_->first) / decimal_->stride + 1;
    if (count > mostSweepPoints)
      throw InputError(fmt::format("--step gives more than {} points", mostSweepPoints));
    count_ = static_cast<std::size_t>(count);
  } else {
    // At least one point is needed: with none, back() would take count_ - 1 from zero and wrap to
    // a huge index.
    if (steps.points < 1 || steps.points > mostSweepPoints)
      throw InputError(fmt::format("--points must be from 1 to {}", mostSweepPoints));
    count_ = static_cast<std::size_t>(steps.points);
  }
}

float FrequencyList::operator[](std::size_t index) const {
  if (decimal_) return decimal_->at(static_cast<long long>(index));
  // From 100 to 200 MHz in 3 points, index 1 gives 150 evenly spaced, or 100 * 2^0.5 = 141.4214 by
  // equal ratios.
  return sweepPoint(steps_.fromMhz, steps_.toMhz, index, count_, steps_.logarithmic);
}

std::vector<float> sweepFrequencies(const FrequencySteps& steps) {
  const FrequencyList list(steps);
  std::vector<float> frequencies;
  frequencies.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) frequencies.push_back(list[i]);
  return frequencies;
}

std::vector<int> selectedCables(const Selection& selection, const CableSet& cables) {
  if (selection.cables.empty()) return cables.cablesOf(selection.mode);
  const int last = cablesOf(selection.mode).last;
  for (int cable : selection.cables) {
    // The mode's limit applies to built-in numbers only; a user cable passes whatever its number.
    if (!cables.isUser(cable) && cable > last) {
      throw InputError(noVswrDataRefusal(cable));
    }
  }
  return selection.cables;
}

void selectCorrectionCable(Selection& selection, const std::vector<std::string>& cableOptions,
                           Format format, const CableSet& cables) {
  if (!takesOneCable(format)) {
    if (!cableOptions.empty())
      throw InputError(
          "--cable is for --format correction and touchstone; --cables selects a sweep's cables");
    return;
  }
  const std::string_view option = formatOption(format);
  if (!selection.cables.empty())
    throw InputError(fmt::format("{} takes exactly one --cable, not --cables", option));
  if (cableOptions.size() != 1)
    throw InputError(fmt::format("{} takes exactly one --cable", option));
  // One option can still yield several cables, as parseCableList returns a list;
  // checkCorrectionTable counts them later.
  selection.cables = parseCableList(cableOptions.front(), cables);
}

SweepPlan planSweep(const CableSet& set, const Selection& selection,
                    const FrequencyList& frequencies, Format format) {
  const Catalogue& catalogue = set.catalogue();
  std::vector<int> cables = selectedCables(selection, set);
  if (selection.connectors) {
    // The highest frequency is the one a connector refuses first; the lower-rated end is named.
    auto [first, second] = *selection.connectors;
    // The swap touches local copies and only decides which check throws first when both ends are
    // rated too low. The job below still gets the connectors in the order selected.
    if (catalogue.connectors[static_cast<std::size_t>(second)].maxFrequency <
        catalogue.connectors[static_cast<std::size_t>(first)].maxFrequency)
      std::swap(first, second);
    checkConnectorFrequency(catalogue, first, frequencies.back());
    checkConnectorFrequency(catalogue, second, frequencies.back());
  }
  JobSpec job = checkedJob(catalogue, Frequency{frequencies.front(), "", FrequencyUnit::MHz},
                           selection.length, selection.connectors);
  if (takesOneCable(format)) checkCorrectionTable(set, job, selection, frequencies, format);
  return {std::move(cables), std::move(job)};
}

}  // namespace quillons
