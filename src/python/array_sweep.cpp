/*
 * Turns a caller's list of frequencies into result arrays. The constructor does all the refusing:
 * it narrows the frequencies, reads the words of the request and has planSweep settle the cables
 * and the job. After that compute only reads the members and writes through the caller's pointers,
 * so ranges that do not overlap can be worked on at once.
 */
#include "python/array_sweep.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "base/input_limits.h"
#include "calc/loss.h"
#include "requests/inputs.h"
#include "requests/job_builder.h"
#include "requests/sweep.h"
#include "requests/sweep_points.h"

namespace quillons {
namespace {

// hundredths(value), from the whole hundredths the row already holds.
double shownValue(float value, long long units) {
  // Written as a negated comparison so that NaN also returns here unchanged. Below the limit, 1234
  // units give the double nearest 12.34, where widening the float would bring its rounding error
  // along.
  if (!(std::fabs(value) < largestHundredthsValue)) return value;
  return static_cast<double>(units) / 100;
}

// Writes only the elements of frequencies [begin, end), and makes its own calculator and row, so
// threads given separate ranges share nothing that changes.
void computeRows(const CableSet& cables, const JobSpec& job, CalcMode mode,
                 const std::vector<int>& cableNumbers, const std::vector<float>& frequencies,
                 std::size_t begin, std::size_t end, const SweepOutputs& outputs) {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  RowCalculator calculator(cables, job, mode);
  ResultRow row;
  const std::size_t width = cableNumbers.size();
  for (std::size_t f = begin; f < end; ++f) {
    calculator.setFrequency(frequencies[f]);
    for (std::size_t c = 0; c < width; ++c) {
      calculator.row(cableNumbers[c], row);
      // With 3 cables, frequency 2 and cable index 1 land at element 2 * 3 + 1 = 7.
      const std::size_t at = f * width + c;
      outputs.status[at] = static_cast<std::int8_t>(row.status);
      const bool values = row.status == RowStatus::Values;
      const ResultRow::Hundredths& units = row.hundredths;
      outputs.attenuationPer100[at] =
          values ? shownValue(row.attenuationPer100, units.attenuationPer100) : none;
      outputs.totalAttenuation[at] =
          values ? shownValue(row.totalAttenuation, units.totalAttenuation) : none;
      if (outputs.insertionLoss)
        outputs.insertionLoss[at] =
            values ? shownValue(row.insertionLoss, units.insertionLoss) : none;
      outputs.efficiency[at] = values ? shownValue(row.efficiency, units.efficiency) : none;
    }
  }
}

}  // namespace

float keptFrequency(double mhz) {
  // Negated so that NaN is refused too. It must come before the narrowing, since a double can lie
  // beyond what a float holds.
  if (!(mhz >= 0.5 && mhz <= 20000))
    throw InputError(frequencyRangeRefusal(fmt::format("{} MHz", mhz)));
  const float kept = keptDigitsFrequency(mhz);
  // Rounding to the kept digits can move a value, so the kept one is checked again.
  checkFrequencyRange(kept);
  return kept;
}

std::vector<float> keptFrequencies(const std::vector<double>& mhz) {
  if (mhz.empty()) throw InputError("frequencies holds no frequency");
  if (mhz.size() > static_cast<std::size_t>(mostSweepPoints))
    throw InputError(fmt::format("frequencies holds more than {} frequencies", mostSweepPoints));
  std::vector<float> kept;
  kept.reserve(mhz.size());
  for (double frequency : mhz) kept.push_back(keptFrequency(frequency));
  return kept;
}

ArraySweep::ArraySweep(const CableSet& cables, const ArraySweepRequest& request)
    : cableSet_(cables) {
  frequencies_ = keptFrequencies(request.frequenciesMhz);

  Selection selection;
  if (request.connectors) selection.connectors = parseConnectorPair(*request.connectors);
  // Naming connectors is what selects insertion-loss mode; there is no separate setting for it.
  selection.mode = selection.connectors ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  selection.length = parseLength(request.length);
  checkLength(selection.length);
  if (request.cables) selection.cables = parseCableList(*request.cables, cables);
  mode_ = selection.mode;

  // The plan of the tool's own sweep, from the first frequency to the highest.
  FrequencySteps steps;
  steps.fromMhz = frequencies_.front();
  // The frequencies may come in any order, so the highest is searched for: 50, 400, 100 gives a
  // plan from 50 to 400 with 2 points, while 100, 50 gives 100 to 100 with 1.
  steps.toMhz = *std::max_element(frequencies_.begin(), frequencies_.end());
  steps.points = steps.toMhz == steps.fromMhz ? 1 : 2;
  SweepPlan plan = planSweep(cables, selection, FrequencyList(steps), Format::Csv);
  cableNumbers_ = std::move(plan.cables);
  job_ = std::move(plan.job);
}

void ArraySweep::compute(std::size_t begin, std::size_t end, const SweepOutputs& outputs,
                         int threads) const {
  // A caller stepping in fixed chunks may pass an end beyond the last frequency.
  end = std::min(end, frequencies_.size());
  if (begin >= end) return;
  const std::size_t count = end - begin;
  // A thread is added only for each full 256 frequencies: 1000 frequencies on 8 threads make 3
  // parts. The inner maximum keeps the upper bound at 1 or more, as clamp needs.
  const std::size_t parts = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)),
                                                    1, std::max<std::size_t>(count / 256, 1));
  if (parts == 1) {
    computeRows(cableSet_, job_, mode_, cableNumbers_, frequencies_, begin, end, outputs);
    return;
  }
  std::vector<std::jthread> workers;
  workers.reserve(parts);
  for (std::size_t part = 0; part < parts; ++part) {
    // Multiplying before dividing makes the parts meet without gap or overlap: 1000 in 3 parts
    // gives 0-333, 333-666 and 666-1000.
    const std::size_t from = begin + count * part / parts;
    const std::size_t to = begin + count * (part + 1) / parts;
    // The bounds are copied because they end with this pass of the loop. The references stay valid
    // because the jthreads join when workers is destroyed, before compute returns.
    workers.emplace_back([&, from, to] {
      computeRows(cableSet_, job_, mode_, cableNumbers_, frequencies_, from, to, outputs);
    });
  }
}

}  // namespace quillons
