#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "requests/after_loss.h"
#include "requests/chunk_worker.h"
#include "requests/sweep.h"
#include "requests/table_output.h"

namespace quillons {

// What a sweep is asked to add after each row's loss, as the tables add it: the power out and the
// figures of a power, a load and a velocity factor.
struct SweepFigures {
  std::optional<double> powerWatts;
  AfterLossRequest afterLoss;
};

// What is the same in every row of a sweep; it must outlast the sweep's workers.
struct SweepJob {
  CableSet cables;
  CalcMode mode;
  const std::vector<int>& cableNumbers;  // the cables of the sweep, in order
  const JobSpec& job;  // at the first frequency, with the length class of every row
  const FrequencyList& frequencies;
  std::size_t frequenciesPerChunk;
  const SweepFigures& figures;
};

// Whether the sweep's rows carry figures after their loss: a power, a load, or a velocity factor
// for any of its cables (the one asked for or a user cable's own). Without them a sweep writes
// the columns it always wrote, at the speed it always did.
bool addsFigures(const SweepJob& sweep);

// How many frequencies one chunk of a sweep takes in the format: a megabyte of rows (some twenty
// thousand CSV lines), so that formatting a chunk far outweighs handing it from one
// thread to another, while the chunks a run holds at once still take little memory.
std::size_t frequenciesPerChunk(std::size_t cables, Format format);

// The frequency in whole hertz, from the shortest decimal of its megahertz (the number the CSV
// shows) moved six places and rounded half up, so that 1234.5677 MHz is 1234567700 Hz and not
// the 1234567749 of the float's binary value.
unsigned long long wholeHertz(float mhz);

// Formats chunk n of the sweep in the format (CSV, JSON, NDJSON or correction): the rows of its
// frequencies, with what comes before the first row in chunk 0 and what follows the last row in
// the last chunk, so that the chunks in order are the whole output.
std::unique_ptr<ChunkWorker> newSweepWorker(const SweepJob& sweep, Format format);

}  // namespace quillons
