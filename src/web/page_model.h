#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "catalogue/user_catalogue.h"
#include "requests/link_arguments.h"
#include "requests/table_output.h"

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

// The page's fields for what follows the loss, as the user left them; each empty for none.
struct PageAfterLoss {
  std::string loadSwr;         // as the tool's --load-swr reads it
  std::string velocityFactor;  // as the tool's --velocity-factor reads it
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

// Why each refused field was refused, as a kind the page words in its own language (see
// refusalKind); empty for a field that was accepted.
struct FieldReasons {
  std::string frequency{};
  std::string connector1{};
  std::string connector2{};
  std::string length{};
};

struct PageJob {
  std::optional<JobSpec> job;  // set when every field was accepted
  FieldRefusals refusals;
  FieldReasons reasons;
};

// The kind of a refused value, for the page to word: "unreadable" (no number, or a unit the field
// does not take), "too-precise" (more significant digits than a value keeps), or "out-of-range".
std::string refusalKind(const InputError& error);

// The kind of the refusal of one value of a field as the tool reads it, empty when the tool takes
// it: field is "frequency" (with its range), "length", "power", "max-loss", "load-swr",
// "load-return-loss", "velocity-factor" (the last three optional: empty is taken), "loss-db" or
// "loss-label"; a label's kinds are "missing" and "unusable".
std::string valueRefusalKind(std::string_view field, std::string_view text);

// Reads the fields by the tool's rules, each on its own, so that every refused field is explained.
PageJob readPageJob(const Catalogue& catalogue, const PageInput& input);

// The page's view of a job as JSON: the refusals, the connectors the frequency allows, and, for
// an accepted job, its header and one row per cable of the mode with the values as the results
// screens show them, each with its source ("built-in" or "user"), and the note that explains the
// mark of the user's cables (empty when none is listed).
std::string tableJson(const CableSet& cables, const PageInput& input);
// The connectors as the table's "connectors" lists them, offered or not at the frequency a field
// holds (every one offered while the field does not read).
std::string connectorOffersJson(const CableSet& cables, std::string_view frequency);

// The table as `quillons insertion-loss|attenuation --format csv|json` writes it, with
// `--power` when a power in is given and `--load-swr` and `--velocity-factor` for the after-loss
// fields given; empty for a job with a refused field, power or after-loss field.
std::string tableDownload(const CableSet& cables, const PageInput& input, Format format,
                          std::string_view power = {}, const PageAfterLoss& afterLoss = {});

// What leaves each assembly of an accepted job for a power fed in, as `quillons ... --power`
// writes it in its text table: {"rows": [{"cable", "watts", "dbm"}]} with the watts to four
// decimals and the dBm to two, a row for each cable with values; {"reason": kind} for a power
// refused (see valueRefusalKind); {"rows": []} for a job with a refused field.
std::string powerOutJson(const CableSet& cables, const PageInput& input, std::string_view power);

// The printed report of the job, every byte as the printer port receives it from the first report
// of a run; empty for a job with a refused field. The report is the interactive program's, of the
// built-in cables alone.
std::string reportBytes(const Catalogue& catalogue, const PageInput& input,
                        const std::string& date);

// The group a row belongs to, as the page marks it ("75-ohm", "high-temperature"); empty for
// the standard cables and in insertion-loss mode, which lists no later group.
std::string_view groupName(CalcMode mode, int cable);

// The chart's lines as JSON: for each cable asked for, its loss at `points` frequencies spaced by
// equal ratios from 0.5 to 20000 MHz (as `quillons sweep --log` spaces them), each line ending at
// its cable's maximum frequency and, in insertion-loss mode, at the lower connector limit.
std::string chartJson(const CableSet& cables, const PageInput& input, const std::vector<int>& picks,
                      int points);

// How the page shows its chart: its width, the loss axis, the colour scheme, the page's own
// words for the title (none when empty) and for a chart with no line, and whether it is a file
// the user saves rather than the drawing set into the page.
struct PageChartView {
  double width = 640;
  bool logarithmicLoss = false;
  bool dark = false;
  std::string title{};
  std::string emptyNote{};
  bool file = false;
};

// The page's chart as the core draws it, as SVG: the lines chartJson gives on the page's frequency
// axis (0.5 to 20000 MHz, logarithmic), the job's frequency marked, the legend below the plot
// area, a user's cable named with " (user)". To set into the page it has the pointer's group and
// rectangle (see chartSvg); as a file, the XML declaration instead. Empty for a job with a refused
// field.
std::string chartSvgOf(const CableSet& cables, const PageInput& input,
                       const std::vector<int>& picks, int points, const PageChartView& view);

// The loss of each cable asked for at one frequency, for the values under the pointer, as JSON.
std::string lossesAtJson(const CableSet& cables, const PageInput& input,
                         const std::vector<int>& picks, float frequencyMhz);

// The longest assembly of each cable of the mode within the loss budget at the job's frequency
// and connectors, as `quillons budget --format json|csv` writes it; JSON with a "refusal" when the
// job or the budget is refused.
std::string budgetText(const CableSet& cables, const PageInput& input, const std::string& maxLoss,
                       Format format);

// A catalogue file the user picked, as JSON: {"problems": [...], "count"} with the problem lines as
// the tool writes them after "quillons: " and how many problems there are, or {"source", "cables":
// [{"cable", "name", "maxFrequency", "vswrGroup"}]} for a file whose cables can be used.
std::string catalogueReadingJson(const UserCatalogueReading& reading);

// The cables a link may name (those insertion loss lists, the user's after the built-in ones) and
// the connectors, as JSON: {"cables": [{"cable", "name", "source"}], "connectors": [...]}.
std::string linkChoicesJson(const CableSet& cables);

// The part a refusal of a link names by its number after prefix ("segment " or "fixed loss "):
// "segment 2: ...", "segment 2 (RA20P-50): ...", "fixed loss 1 (arrester) has ..."; none when it
// names none.
std::optional<int> partNamed(std::string_view refusal, std::string_view prefix);

// Why a link whose every field reads was refused, for the page to word: "cable-rated-below" or
// "connector-rated-below" (the frequency is above what the segment's cable or a connector is
// rated to), "no-connector-data" (the cable has no mismatch data for its connectors), or
// "total-too-large", or "load-twice" (a load given by its SWR and by its return loss). A field that
// does not read is "field": the page words each field's own kind.
std::string linkReason(const CableSet& cables, const LinkArguments& arguments,
                       std::optional<int> segment);

// The link as `quillons link ... --format json` writes it, or {"refusal": ..., "segment": N} in
// the tool's words, the segment given where the refusal names one.
std::string linkJson(const CableSet& cables, const LinkArguments& arguments);

// The link as `quillons link ... --format csv|json` writes it; empty for a refused link.
std::string linkDownload(const CableSet& cables, const LinkArguments& arguments, Format format);

// A link file read as `quillons link --file` reads it (source names it in a refusal), as the
// page's fields: {"link": {"frequency", "segments": [{"cable", "length", "connector1",
// "connector2"}], "losses": [{"db", "label"}], "power", "loadSwr", "loadReturnLoss",
// "velocityFactor"}}, or {"refusal": ...}. Each text is one the tool reads back as the same value.
// Across frequency (acrossFrequency) the file may leave out its frequency, which is then null.
std::string linkFileJson(const CableSet& cables, std::string_view text, std::string_view source,
                         bool acrossFrequency = false);

}  // namespace quillons
