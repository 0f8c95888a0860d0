#pragma once

#include <string>
#include <string_view>

#include "calc/cable_set.h"
#include "requests/sweep.h"
#include "web/page_model.h"

namespace quillons {

// What the calculator's table adds after the loss for an accepted job, as JSON:
// {"reasons": {"loadSwr", "velocityFactor"} (the kinds of valueRefusalKind, for the fields
// refused), "columns": {"breakdown", "load", "loadPowers", "phase", "rating"} (which groups of
// figures any row has), "rows": [{"cable", "fields": {name: text}}]}, each row's fields named and
// written as `quillons ... --load-swr --velocity-factor --power --format csv` writes them (two
// decimals, watts four), and for a row with a velocity factor the sweep of its Touchstone file
// ("touchstone": {"fromMhz", "toMhz", "points"}). A refused field adds nothing; the others still
// do. {"rows": []} for a job with a refused field.
std::string afterLossJson(const CableSet& cables, const PageInput& input, std::string_view power,
                          const PageAfterLoss& afterLoss);

// The sweep of a cable's Touchstone file on the page: a fixed number of points spaced by equal
// ratios (as `quillons sweep --log` spaces them) from the lowest frequency of a job to the highest
// the cable and, in insertion-loss mode, both connectors and its connector table take.
inline constexpr int touchstonePoints = 401;
FrequencySteps touchstoneSteps(const CableSet& cables, const PageInput& input, int cable);

// The cable's two-port file, as `quillons sweep --format touchstone --cable C --velocity-factor V
// --from F --to T --points 401 --log [--connectors A,B]` writes it over the steps above, dated by
// date; {"refusal": kind} as JSON when there is none: "job" (a refused field), "velocity-factor"
// (none for this cable, or one refused), "no-values" (the cable has no value at a frequency).
struct TouchstoneAnswer {
  std::string file;
  std::string refusal;
};
TouchstoneAnswer touchstoneFile(const CableSet& cables, const PageInput& input, int cable,
                                std::string_view velocityFactor, const std::string& date);

}  // namespace quillons
