/*
 * Builds the text that follows a sweep row's loss values, as CSV fields or JSON members. The
 * columns are fixed once from the whole sweep, so that the heading, the empty fields and the
 * filled ones line up. frequency() must be called before the rows of each frequency, because job_
 * carries it into rowAfterLoss. csv() and json() share text_, so each call overwrites the view
 * returned before, and the SweepJob must outlive the object.
 */
#include "requests/sweep_figure_rows.h"

#include <fmt/format.h>

#include <cmath>

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// A value of a row in the sweep's document, laid out as the whole document serialised at once
// would lay it out: an array's items on lines of their own, below the row's fields.
void appendDocumentValue(std::string& text, const Json& value) {
  const std::string dumped = value.dump(2);
  for (char c : dumped) {
    text += c;
    // dump(2) indents from column 0, so six more spaces put an array's items at column 8 and its
    // closing bracket at 6. Newlines inside strings are escaped and never reach this test.
    if (c == '\n') text += "      ";
  }
}

}  // namespace

SweepFigureFields::SweepFigureFields(const SweepJob& sweep)
    : sweep_(sweep),
      job_(sweep.job),
      columns_(figureColumnsFor(sweep.cables, sweep.cableNumbers, sweep.mode,
                                sweep.figures.powerWatts.has_value(), sweep.figures.afterLoss)) {}

std::string SweepFigureFields::csvHead() const {
  std::string head = sweep_.figures.powerWatts ? ",powerOutWatts,powerOutDbm" : "";
  for (std::string_view column : figureColumnNames(columns_)) {
    head += ',';
    head += column;
  }
  return head;
}

std::string SweepFigureFields::csvEmpty() const {
  // The two commas stand for the two power columns of csvHead and have to change with them.
  return (sweep_.figures.powerWatts ? ",," : "") + csvFigureFields(columns_, {});
}

void SweepFigureFields::jsonHead(Json& head) const {
  if (const auto& watts = sweep_.figures.powerWatts) {
    // The dBm value keeps two decimals: 5 W gives 10 * log10(5000) = 36.9897, stored as 36.99.
    head["powerIn"] = {{"watts", *watts},
                       {"dbm", std::round(10 * std::log10(*watts * 1000) * 100) / 100}};
  }
  if (const auto& load = sweep_.figures.afterLoss.load; load && load->returnLossDb)
    head["loadReturnLoss"] = jsonNumber(*load->returnLossDb);
}

std::string_view SweepFigureFields::csv(const ResultRow& row) {
  const SweepFigures& figures = sweep_.figures;
  text_.clear();
  if (figures.powerWatts) {
    const PowerOut power = powerOutOf(*figures.powerWatts, row.insertionLoss);
    text_ += fmt::format(",{:.4f},{:.2f}", power.watts, power.dbm);
  }
  text_ +=
      csvFigureFields(columns_, csvValuesOf(rowAfterLoss(sweep_.cables, job_, sweep_.mode, row,
                                                         figures.powerWatts, figures.afterLoss)));
  return text_;
}

std::string_view SweepFigureFields::json(const ResultRow& row, JsonLayout layout) {
  const SweepFigures& figures = sweep_.figures;
  // The object keeps insertion order, so the power comes first. Its members are written below
  // without braces, as they go inside the caller's row object.
  Json fields = Json::object();
  if (figures.powerWatts) {
    const PowerOut power = powerOutOf(*figures.powerWatts, row.insertionLoss);
    fields["powerOutWatts"] = power.watts;
    fields["powerOutDbm"] = power.dbm;
  }
  addRowAfterLossJson(fields, rowAfterLoss(sweep_.cables, job_, sweep_.mode, row,
                                           figures.powerWatts, figures.afterLoss));
  text_.clear();
  for (const auto& field : fields.items()) {
    if (layout == JsonLayout::Document) {
      text_ += ",\n      \"";
      text_ += field.key();
      text_ += "\": ";
      appendDocumentValue(text_, field.value());
    } else {
      text_ += ",\"";
      text_ += field.key();
      text_ += "\":";
      text_ += field.value().dump();
    }
  }
  return text_;
}

}  // namespace quillons
