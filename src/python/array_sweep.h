#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"

namespace quillons {

// A sweep over frequencies the caller gives, into arrays of the caller's (frequencies x cables,
// row-major), computed with the core's row calculator exactly as `quillons sweep` computes its
// rows, chunk by chunk so that a face can let other work run and notice an interrupt between them.
// A frequency the caller gives as a double, as the tool keeps a sweep's points: refused outside
// the entry screen's range before it is narrowed to a float, then kept to 7 significant digits.
float keptFrequency(double mhz);
// All of them, refusing none at all and more than mostSweepPoints.
std::vector<float> keptFrequencies(const std::vector<double>& mhz);

struct ArraySweepRequest {
  std::vector<double> frequenciesMhz;  // any order
  std::string length;
  std::optional<std::string> cables, connectors;  // the tool's words; none: every cable of the mode
};

// Where a chunk's values go: each points at frequencies x cables elements, insertionLoss only in
// insertion-loss mode. A row without values gets NaN and its status.
struct SweepOutputs {
  std::int8_t* status = nullptr;  // the RowStatus of each row
  double* attenuationPer100 = nullptr;
  double* totalAttenuation = nullptr;
  double* insertionLoss = nullptr;
  double* efficiency = nullptr;
};

class ArraySweep {
 public:
  // Checks the whole sweep as the tool checks its own before its first row: every frequency in
  // the entry screen's range (each kept to the 7 significant digits the tool's outputs write), at
  // most mostSweepPoints of them, the length, the cables of the mode and the connectors at the
  // highest frequency. Refuses with InputError in the tool's words.
  ArraySweep(const CableSet& cables, const ArraySweepRequest& request);

  CalcMode mode() const { return mode_; }
  const std::vector<int>& cables() const { return cableNumbers_; }
  const std::vector<float>& frequencies() const { return frequencies_; }
  const JobSpec& job() const { return job_; }

  // The rows of frequencies [begin, end) into outputs, on up to threads threads; the values are
  // the same whatever the number.
  void compute(std::size_t begin, std::size_t end, const SweepOutputs& outputs, int threads) const;

 private:
  CableSet cableSet_;
  CalcMode mode_ = CalcMode::AttenuationMode;
  std::vector<int> cableNumbers_;
  std::vector<float> frequencies_;
  JobSpec job_;
};

}  // namespace quillons
