/*
 * Plans the sweep, then hands its frequencies in chunks to writeChunksInOrder, together with a
 * maker of workers and a callback that turns the chunks written into rows for the progress meter.
 */
#include "cli/threaded_sweep.h"

#include <algorithm>
#include <cstddef>

#include "cli/ordered_chunks.h"
#include "requests/sweep_rows.h"

namespace quillons {

void writeSweep(std::ostream& out, const CableSet& cables, const Selection& selection,
                const FrequencyList& frequencies, Format format, int jobs,
                const ProgressDisplay& progress, const SweepFigures& figures) {
  const SweepPlan plan = planSweep(cables, selection, frequencies, format);
  const std::size_t perChunk = frequenciesPerChunk(plan.cables.size(), format);
  const SweepJob sweep{cables,      selection.mode, plan.cables, plan.job,
                       frequencies, perChunk,       figures};
  const ProgressDisplay display = progress.besideRowsOnOutput();
  ProgressMeter meter(display, frequencies.size() * plan.cables.size(), "rows");
  writeChunksInOrder(
      out, (frequencies.size() + perChunk - 1) / perChunk, jobs,
      [&] { return newSweepWorker(sweep, format); },
      [&](std::size_t chunks) {
        // The last chunk may be short, hence the cap: 10 frequencies at 4 per chunk make 3 chunks,
        // and 12 would overshoot the meter's total.
        meter.update(std::min(frequencies.size(), chunks * perChunk) * plan.cables.size());
      });
}

}  // namespace quillons
