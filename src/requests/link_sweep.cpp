/*
 * Computes one link at a list of frequencies and writes the totals as CSV, JSON, NDJSON or a
 * correction table, or turns them into a chart. computeLinkSweep runs first; its totals, one per
 * frequency in the list's order, are what writeLinkSweep and linkSweepChart work from. Both also
 * need the same request, for the link's description. The total's fields come from totalCsvFields
 * and totalJson, so a row has the names a single link's total has.
 */
#include "requests/link_sweep.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/input_limits.h"
#include "requests/cable_source.h"
#include "requests/link_output.h"
#include "requests/sweep_rows.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// The number must be a valid zero-based index into the catalogue's connectors.
std::string connectorName(const CableSet& cables, int connector) {
  return cables.catalogue().connectors[static_cast<std::size_t>(connector)].name;
}

// The heading comes from the first total and later rows carry no names, so the totals must share
// one set of fields, as those of a single request are meant to. With no totals the heading is
// frequencyMhz alone.
void writeCsv(std::ostream& out, const std::vector<LinkTotal>& totals) {
  out << "frequencyMhz";
  if (!totals.empty()) {
    for (const auto& field : totalCsvFields(totals.front())) out << ',' << field.first;
  }
  out << "\r\n";
  for (const LinkTotal& total : totals) {
    out << csvNumber(total.mhz);
    for (const auto& field : totalCsvFields(total)) out << ',' << field.second;
    out << "\r\n";
  }
}

Json rowOf(const LinkTotal& total) {
  Json row = {{"frequencyMhz", jsonNumber(total.mhz)}};
  // The values need a name of their own: items() refers to the object it is called on, and a
  // temporary would be gone before the loop runs.
  const Json values = totalJson(total);
  for (const auto& [key, value] : values.items()) row[key] = value;
  return row;
}

// The link as given, without a frequency, and its rows.
void writeJson(std::ostream& out, const LinkRequest& request, const std::vector<LinkTotal>& totals,
               const CableSet& cables) {
  Json document;
  if (cables.user()) document["userCatalogue"] = cables.user()->source;
  Json segments = Json::array();
  for (const SegmentRequest& segment : request.segments) {
    // Just what describes the segment is written here; figures that change with frequency have no
    // place outside the rows.
    segments.push_back(
        {{"cable", cables.premiumName(segment.cable)},
         {"length",
          csvNumber(segment.length.value) + std::string(lengthUnitName(segment.length.unit))},
         {"connectors",
          {connectorName(cables, segment.connector1), connectorName(cables, segment.connector2)}},
         {"cableNumber", segment.cable},
         {"source", sourceName(cables, segment.cable)}});
  }
  document["segments"] = std::move(segments);
  Json losses = Json::array();
  for (const FixedLoss& loss : request.losses) {
    // A loss with points keeps them as given. Its value at one frequency is not written, since the
    // rows cover many.
    if (loss.points.empty()) {
      losses.push_back({{"db", jsonNumber(loss.db)}, {"label", loss.label}});
      continue;
    }
    Json points = Json::array();
    for (const LossPoint& point : loss.points)
      points.push_back({{"mhz", jsonNumber(point.mhz)}, {"db", jsonNumber(point.db)}});
    losses.push_back({{"db", std::move(points)}, {"label", loss.label}});
  }
  document["losses"] = std::move(losses);
  if (request.powerWatts) document["power"] = request.powerText;
  Json rows = Json::array();
  for (const LinkTotal& total : totals) rows.push_back(rowOf(total));
  document["rows"] = std::move(rows);
  out << document.dump(2) << '\n';
}

// dump() without an indent puts no line break in the object, so each line can be read on its own.
// The link's description is not part of this format.
void writeNdjson(std::ostream& out, const std::vector<LinkTotal>& totals) {
  for (const LinkTotal& total : totals) out << rowOf(total).dump() << '\n';
}

// As a sweep's correction table: whole hertz and the total insertion loss, CRLF.
void writeCorrection(std::ostream& out, const std::vector<LinkTotal>& totals) {
  // There is no heading line: 2400 MHz with a loss of 1.25 dB gives 2400000000,1.25.
  for (const LinkTotal& total : totals)
    out << wholeHertz(total.mhz) << ',' << hundredthsText(total.totalLoss) << "\r\n";
}

}  // namespace

// Both sizes are checked before the first computation, so too large a sweep is refused at once. An
// error at one frequency ends the whole sweep and no partial totals are returned.
std::vector<LinkTotal> computeLinkSweep(const CableSet& cables, const LinkRequest& request,
                                        const FrequencyList& frequencies,
                                        const std::function<void(std::size_t)>& computed) {
  if (frequencies.size() > static_cast<std::size_t>(mostLinkSweepPoints)) {
    throw InputError(fmt::format(
        "a link across frequency has at most {} frequencies (not {}): take fewer --points or a "
        "larger --step",
        mostLinkSweepPoints, frequencies.size()));
  }
  checkLinkSize(request.segments.size(), request.losses.size());
  std::vector<LinkTotal> totals;
  totals.reserve(frequencies.size());
  // A working copy, because the caller's request is const; between turns just its frequency is
  // replaced.
  LinkRequest atFrequency = request;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const float mhz = frequencies[i];
    // The frequency as `link --frequency` would be given it: the shortest decimal, in MHz.
    atFrequency.frequency = Frequency{mhz, csvNumber(mhz), FrequencyUnit::MHz};
    try {
      // The full result is dropped once its total is taken, so segments and junctions are not held
      // for the whole sweep.
      totals.push_back(totalOf(computeLink(cables, atFrequency)));
    } catch (const InputError& error) {
      // The frequency is put in front because the link's own message need not name it. Exceptions
      // of other types pass through unchanged.
      throw InputError(fmt::format("at {} MHz, {}", csvNumber(mhz), error.what()));
    }
    // The callback may be empty. Otherwise it gets the number of frequencies done, from 1 up to
    // the size of the list.
    if (computed) computed(i + 1);
  }
  return totals;
}

ChartDescription linkSweepChart(const LinkRequest& request, const std::vector<LinkTotal>& totals,
                                bool logarithmicFrequency) {
  ChartDescription chart;
  chart.title =
      fmt::format("Insertion loss of a link of {} {}{} across frequency", request.segments.size(),
                  request.segments.size() == 1 ? "segment" : "segments",
                  request.losses.empty() ? "" : " and its fixed losses");
  chart.lossName = "Insertion loss";
  // totals must not be empty, as front() and back() are read without a test. The chart's ends are
  // the first and last entries, not a searched minimum and maximum, so the order of the list
  // matters.
  chart.fromMhz = totals.front().mhz;
  chart.toMhz = totals.back().mhz;
  chart.logarithmicFrequency = logarithmicFrequency;
  ChartLine total{1, "Total insertion loss", {}};
  // The range the junctions' mismatch can give, filled between its lowest and highest loss.
  ChartBand range{2, "Range with the mismatch", {}};
  for (const LinkTotal& point : totals) {
    total.points.emplace_back(point.mhz, point.totalLoss);
    range.points.push_back({point.mhz, point.lowestLoss, point.highestLoss});
  }
  chart.lines.push_back(std::move(total));
  // A single segment has no junction and so no range to fill; the band is built but left out.
  if (request.segments.size() > 1) chart.bands.push_back(std::move(range));
  if (totals.size() < 2) chart.emptyNote = "A chart needs two frequencies or more";
  return chart;
}

// Text and Touchstone share the CSV branch, so the switch covers them although a sweep of a link
// does not offer them.
void writeLinkSweep(std::ostream& out, const LinkRequest& request,
                    const std::vector<LinkTotal>& totals, const CableSet& cables, Format format) {
  switch (format) {
    case Format::Json:
      return writeJson(out, request, totals, cables);
    case Format::Ndjson:
      return writeNdjson(out, totals);
    case Format::Correction:
      return writeCorrection(out, totals);
    case Format::Text:        // refused by the command
    case Format::Touchstone:  // not offered to a link
    case Format::Csv:
      return writeCsv(out, totals);
  }
}

}  // namespace quillons
