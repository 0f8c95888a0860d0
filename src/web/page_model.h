#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "cli/table_output.h"

namespace quillons {

// The page's job fields as the user left them. The texts carry their unit letters ("2.4G",
// "30m"), as the tool's arguments do.
struct PageInput {
  CalcMode mode = CalcMode::InsertionLossMode;
  std::string frequency;
  std::string length;
  int connector1 = 1;
  int connector2 = 1;
};

// Why a field was refused, in the tool's words (the words of the entry screen's boxes where it has
// one); empty for a field that was accepted.
struct FieldRefusals {
  std::string frequency{};
  std::string connector1{};
  std::string connector2{};
  std::string length{};
  bool any() const;
};

struct PageJob {
  std::optional<JobSpec> job;  // set when every field was accepted
  FieldRefusals refusals;
};

// Reads the fields by the tool's rules, each on its own, so that every refused field is explained.
PageJob readPageJob(const Catalogue& catalogue, const PageInput& input);

// The page's view of a job as JSON: the refusals, the connectors the frequency allows, and, for
// an accepted job, its header and one row per cable of the mode with the values as the results
// screens show them.
std::string tableJson(const Catalogue& catalogue, const PageInput& input);

// The table as `quillons insertion-loss|attenuation --format csv|json` writes it; empty for a job
// with a refused field.
std::string tableDownload(const Catalogue& catalogue, const PageInput& input, Format format);

// The printed report of the job, every byte as the printer port receives it from the first report
// of a run; empty for a job with a refused field.
std::string reportBytes(const Catalogue& catalogue, const PageInput& input,
                        const std::string& date);

// The chart's lines as JSON: for each cable asked for, its loss at `points` frequencies spaced by
// equal ratios from 0.5 to 20000 MHz (as `quillons sweep --log` spaces them), each line ending at
// its cable's maximum frequency and, in insertion-loss mode, at the lower connector limit.
std::string chartJson(const Catalogue& catalogue, const PageInput& input,
                      const std::vector<int>& cables, int points);

// The loss of each cable asked for at one frequency, for the values under the pointer, as JSON.
std::string lossesAtJson(const Catalogue& catalogue, const PageInput& input,
                         const std::vector<int>& cables, float frequencyMhz);

// The longest assembly of each cable of the mode within the loss budget at the job's frequency
// and connectors, as `quillons budget --format json|csv` writes it; JSON with a "refusal" when the
// job or the budget is refused.
std::string budgetText(const Catalogue& catalogue, const PageInput& input,
                       const std::string& maxLoss, Format format);

}  // namespace quillons
