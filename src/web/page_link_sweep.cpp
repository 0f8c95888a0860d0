// The Link view across a frequency range, over the tool's own sweep of a link.
#include "web/page_link_sweep.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "requests/chart_palette.h"
#include "requests/chart_svg.h"
#include "requests/job_builder.h"
#include "requests/link_sweep.h"
#include "requests/sweep.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// A refusal of one of the range's fields, which the page words itself.
struct RangeRefusal : InputError {
  RangeRefusal(const InputError& error, std::string_view refusedField, std::string refusedKind)
      : InputError(error.what()), field(refusedField), kind(std::move(refusedKind)) {}
  std::string field;
  std::string kind;
};

Frequency rangeFrequency(std::string_view text, std::string_view field, std::string_view option) {
  try {
    const Frequency frequency = parseFrequency(text, option);
    checkFrequencyRange(frequency.mhz);
    return frequency;
  } catch (const InputError& error) {
    throw RangeRefusal(error, field, refusalKind(error));
  }
}

// The range's fields read each as the tool reads its option, the first refused one named.
FrequencySteps rangeSteps(const PageLinkRange& range) {
  FrequencySteps steps;
  steps.fromMhz = rangeFrequency(range.from, "from", "--from").mhz;
  steps.toMhz = rangeFrequency(range.to, "to", "--to").mhz;
  try {
    steps.points = parsePointCount(range.points);
  } catch (const InputError& error) {
    throw RangeRefusal(error, "points", refusalKind(error));
  }
  steps.logarithmic = range.logarithmic;
  return steps;
}

struct ComputedSweep {
  LinkRequest request;
  std::vector<LinkTotal> totals;
};

// What the sweep refuses of a range whose fields read: a To below From, or more frequencies than a
// link takes across frequency.
ComputedSweep computedSweep(const CableSet& cables, LinkArguments arguments,
                            const PageLinkRange& range) {
  const FrequencySteps steps = rangeSteps(range);
  std::optional<FrequencyList> frequencies;
  try {
    frequencies.emplace(steps);
  } catch (const InputError& error) {
    if (steps.toMhz < steps.fromMhz) throw RangeRefusal(error, "to", "below-from");
    throw RangeRefusal(error, "points", "out-of-range");
  }
  // Beyond what the tool takes, the tool's own refusal below.
  if (frequencies->size() > static_cast<std::size_t>(mostPageLinkRangePoints) &&
      frequencies->size() <= static_cast<std::size_t>(mostLinkSweepPoints)) {
    throw RangeRefusal(InputError(fmt::format(
                           "the page lists up to {} frequencies; `quillons link` takes up to {}",
                           mostPageLinkRangePoints, mostLinkSweepPoints)),
                       "points", "more-than-the-page-lists");
  }
  arguments.acrossFrequency = true;
  ComputedSweep sweep{linkFromArguments(arguments, cables), {}};
  try {
    sweep.totals = computeLinkSweep(cables, sweep.request, *frequencies);
  } catch (const InputError& error) {
    if (frequencies->size() > static_cast<std::size_t>(mostLinkSweepPoints))
      throw RangeRefusal(error, "points", "out-of-range");
    throw;
  }
  return sweep;
}

// "at 14100 MHz, segment 1 (...): ...": the frequency and the rest, as computeLinkSweep words a
// part without a value there.
std::optional<std::pair<std::string, std::string_view>> atFrequency(std::string_view refusal) {
  constexpr std::string_view at = "at ";
  constexpr std::string_view mhz = " MHz, ";
  if (!refusal.starts_with(at)) return std::nullopt;
  const std::size_t end = refusal.find(mhz);
  if (end == std::string_view::npos) return std::nullopt;
  return std::pair{std::string(refusal.substr(at.size(), end - at.size())),
                   refusal.substr(end + mhz.size())};
}

Json sweepRefusal(const CableSet& cables, const LinkArguments& arguments, const InputError& error) {
  Json refusal = {{"refusal", escapeControlCharacters(error.what())}};
  const auto where = atFrequency(error.what());
  if (!where) {
    const std::optional<int> segment = partNamed(error.what(), "segment ");
    if (segment) refusal["segment"] = *segment;
    LinkArguments across = arguments;
    across.acrossFrequency = true;
    refusal["reason"] = linkReason(cables, across, segment);
    return refusal;
  }
  refusal["frequencyMhz"] = jsonNumber(std::stof(where->first));
  if (const auto loss = partNamed(where->second, "fixed loss ")) {
    refusal["loss"] = *loss;
    return refusal;
  }
  const std::optional<int> segment = partNamed(where->second, "segment ");
  if (segment) refusal["segment"] = *segment;
  // Why there, as the one link at that frequency would be refused.
  LinkArguments at = arguments;
  at.frequency = where->first;
  at.acrossFrequency = false;
  refusal["reason"] = linkReason(cables, at, segment);
  return refusal;
}

}  // namespace

std::string linkSweepJson(const CableSet& cables, const LinkArguments& arguments,
                          const PageLinkRange& range) {
  try {
    const ComputedSweep sweep = computedSweep(cables, arguments, range);
    std::ostringstream out;
    writeLinkSweep(out, sweep.request, sweep.totals, cables, Format::Json);
    return out.str();
  } catch (const RangeRefusal& refusal) {
    return Json{{"refusal", escapeControlCharacters(refusal.what())},
                {"field", refusal.field},
                {"kind", refusal.kind}}
        .dump();
  } catch (const InputError& error) {
    return sweepRefusal(cables, arguments, error).dump();
  }
}

std::string linkSweepDownload(const CableSet& cables, const LinkArguments& arguments,
                              const PageLinkRange& range, Format format) {
  try {
    const ComputedSweep sweep = computedSweep(cables, arguments, range);
    std::ostringstream out;
    writeLinkSweep(out, sweep.request, sweep.totals, cables, format);
    return out.str();
  } catch (const InputError&) {
    return "";
  }
}

std::string linkSweepSvg(const CableSet& cables, const LinkArguments& arguments,
                         const PageLinkRange& range, const PageChartView& view) {
  try {
    const ComputedSweep sweep = computedSweep(cables, arguments, range);
    ChartDescription chart = linkSweepChart(sweep.request, sweep.totals, range.logarithmic);
    if (!view.file) chart.title.clear();  // the page's heading names the chart
    // The page's proportions, as the calculator's chart has them.
    const double plotHeight = std::clamp(std::round((view.width - 100) * 0.55), 190.0, 360.0);
    const ChartModel model =
        chartModel(chart, {.width = view.width, .plotHeight = plotHeight, .legendBeside = false});
    return chartSvg(model, chartPalette(view.dark ? ChartScheme::Dark : ChartScheme::Light),
                    {.document = view.file, .pointerLayer = !view.file});
  } catch (const InputError&) {
    return "";
  }
}

}  // namespace quillons
