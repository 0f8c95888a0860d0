#pragma once

#include <ostream>

#include "calc/cable_set.h"
#include "cli/progress.h"
#include "requests/sweep.h"
#include "requests/sweep_rows.h"
#include "requests/table_output.h"

namespace quillons {

// One row for each frequency and cable, in CSV, JSON or NDJSON, or the one cable's correction
// table, written as it is computed, so that a sweep of any length takes the same memory. Chunks
// of frequencies are computed on up to jobs threads and written in order: the bytes do not depend
// on jobs. Everything is checked before the first byte; a write that fails throws OutputError.
// A sweep that takes long shows the rows written on the progress display, unless its rows go to
// that terminal themselves. Each row carries the figures after its loss that are asked for.
void writeSweep(std::ostream& out, const CableSet& cables, const Selection& selection,
                const FrequencyList& frequencies, Format format, int jobs,
                const ProgressDisplay& progress = {}, const SweepFigures& figures = {});

}  // namespace quillons
