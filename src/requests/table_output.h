#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/result_row.h"
#include "catalogue/catalogue.h"
#include "requests/after_loss.h"

namespace quillons {

// NDJSON, correction tables and Touchstone files: sweeps only.
enum class Format { Text, Csv, Json, Ndjson, Correction, Touchstone };

// One job's rows, as the results screens compute them.
struct ResultTable {
  CalcMode mode;
  JobSpec job;
  std::vector<ResultRow> rows;
  std::optional<double> powerWatts;  // the power fed in, when asked for
  AfterLossRequest afterLoss = {};
  std::vector<RowAfterLoss> afterLossRows = {};  // one for each row
};

// The rows of every cable the mode lists, the user's own after the built-in ones, with what each
// adds after its loss.
ResultTable computeTable(const CableSet& cables, const JobSpec& job, CalcMode mode,
                         std::optional<double> powerWatts, const AfterLossRequest& afterLoss = {});

// With a user catalogue every CSV line and JSON row says its source and the text marks the
// user's cables.
void writeTable(std::ostream& out, const ResultTable& table, const CableSet& cables, Format format);

// Helpers shared by the other commands' outputs.
// "ok", "frequency-too-high", "connector-not-available", "no-connector-data"
std::string_view statusName(RowStatus status);
std::string csvField(std::string_view text);  // quoted where RFC 4180 wants it
// A frequency or a length in a CSV field: the shortest decimal that reads back as the float.
std::string csvNumber(float value);
// A shown value with its two decimals, as text ("9.64").
std::string hundredthsText(float value);
// A shown value as a JSON number with exactly its two decimals.
double hundredths(float value);
// A float in JSON as every document gives it: the shortest decimal that reads back as it, whole
// numbers as integers.
nlohmann::ordered_json jsonNumber(float value);

}  // namespace quillons
