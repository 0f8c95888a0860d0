#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "calc/cable_set.h"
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

}  // namespace quillons
