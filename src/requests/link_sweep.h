#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "calc/cable_set.h"
#include "requests/chart.h"
#include "requests/link.h"
#include "requests/sweep.h"
#include "requests/table_output.h"

namespace quillons {

// The link at every frequency, each computed as `link --frequency F` computes it, F the shortest
// decimal of the point in MHz. Refuses with InputError a sweep of more than mostLinkSweepPoints
// points, or a link that has no value at some frequency, naming the first such frequency and what
// refused it there (the segment, or the fixed loss). After each frequency, computed is told how
// many are.
std::vector<LinkTotal> computeLinkSweep(const CableSet& cables, const LinkRequest& request,
                                        const FrequencyList& frequencies,
                                        const std::function<void(std::size_t)>& computed = {});

// One line a frequency: CSV frequencyMhz,insertionLoss,efficiency,lowestLoss,highestLoss (and the
// power out with a power), the same as JSON rows and NDJSON lines, or the whole link's correction
// table (Hz,dB of the total insertion loss).
void writeLinkSweep(std::ostream& out, const LinkRequest& request,
                    const std::vector<LinkTotal>& totals, const CableSet& cables, Format format);

// The link's total across frequency as the core's chart: the total insertion loss, and the
// mismatch range as the two lines of its edges (lowest and highest), which a link without
// junctions does not have. The frequency axis is logarithmic for a sweep by equal ratios.
ChartDescription linkSweepChart(const LinkRequest& request, const std::vector<LinkTotal>& totals,
                                bool logarithmicFrequency);

}  // namespace quillons
