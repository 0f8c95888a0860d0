#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/result_row.h"
#include "catalogue/catalogue.h"

namespace quillons {

// NDJSON and correction tables: sweeps only.
enum class Format { Text, Csv, Json, Ndjson, Correction };

// One job's rows, as the results screens compute them.
struct ResultTable {
  CalcMode mode;
  JobSpec job;
  std::vector<ResultRow> rows;
  std::optional<double> powerWatts;  // the power fed in, when asked for
};

ResultTable computeTable(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                         std::optional<double> powerWatts);

void writeTable(std::ostream& out, const ResultTable& table, const Catalogue& catalogue,
                Format format);

// Helpers shared by the other commands' outputs.
std::string_view statusName(
    RowStatus status);  // "ok", "frequency-too-high", "connector-not-available"
std::string csvField(std::string_view text);  // quoted where RFC 4180 wants it
// A frequency or a length in a CSV field: the shortest decimal that reads back as the float.
std::string csvNumber(float value);
std::string_view lengthUnitName(LengthUnit unit);  // "ft" or "m"
// A shown value with its two decimals, as text ("9.64").
std::string hundredthsText(float value);
// A shown value as a JSON number with exactly its two decimals.
double hundredths(float value);
// A float in JSON as every document gives it: the shortest decimal that reads back as it, whole
// numbers as integers.
nlohmann::ordered_json jsonNumber(float value);

}  // namespace quillons
