#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/cable_set.h"
#include "requests/link.h"
#include "requests/table_output.h"

namespace quillons {

// The link in text, CSV or JSON. The JSON holds the link's own fields (frequency, segments with
// cable, length and connectors, losses, power) in the form readLinkFile reads back, and beside
// them the results.
void writeLink(std::ostream& out, const LinkResult& link, const CableSet& cables, Format format);

// The fields of a link's total, in order, as its CSV columns and JSON keys give them:
// insertionLoss, efficiency, lowestLoss and highestLoss, and with a power powerOutWatts,
// powerOutDbm, powerOutWattsLowest and powerOutWattsHighest. CSV texts, and JSON numbers.
std::vector<std::pair<std::string, std::string>> totalCsvFields(const LinkTotal& total);
nlohmann::ordered_json totalJson(const LinkTotal& total);

}  // namespace quillons
