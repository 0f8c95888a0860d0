#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "requests/chunk_worker.h"
#include "requests/sweep.h"
#include "requests/table_output.h"

namespace quillons {

// What is the same in every row of a sweep; it must outlast the sweep's workers.
struct SweepJob {
  CableSet cables;
  CalcMode mode;
  const std::vector<int>& cableNumbers;  // the cables of the sweep, in order
  const JobSpec& job;  // at the first frequency, with the length class of every row
  const FrequencyList& frequencies;
  std::size_t frequenciesPerChunk;
};

// How many frequencies one chunk of a sweep takes in the format: a megabyte of rows (some twenty
// thousand CSV lines), so that formatting a chunk far outweighs handing it from one
// thread to another, while the chunks a run holds at once still take little memory.
std::size_t frequenciesPerChunk(std::size_t cables, Format format);

// Formats chunk n of the sweep in the format (CSV, JSON, NDJSON or correction): the rows of its
// frequencies, with what comes before the first row in chunk 0 and what follows the last row in
// the last chunk, so that the chunks in order are the whole output.
std::unique_ptr<ChunkWorker> newSweepWorker(const SweepJob& sweep, Format format);

}  // namespace quillons
