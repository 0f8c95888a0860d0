/*
 * Writes the cable and connector tables as JSON, CSV or aligned text. Both writers choose the
 * layout by the format and walk the catalogue by number from 1, so the formats list the same
 * entries in the same order. Which connector goes with which cable is not stored as such:
 * offered() derives it from the VSWR figures. The number of a VSWR group is also the number of its
 * cable, and the tables use one for the other.
 */
#include "cli/catalogue_tables.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// The groups belong to the first cables, numbered alike: cable n has group n up to vswrGroupCount,
// and the cables after that have none. Expects n from 1.
bool hasGroup(int cable) {
  return cable <= Catalogue::vswrGroupCount;
}

}  // namespace

// Looks through each VSWR figure of the pair and stops at the first that is not 0. A pair whose
// figures are all 0 counts as not offered, so 0 must stay reserved for "no data". Both numbers
// index the arrays directly and are not checked here.
bool offered(const Catalogue& catalogue, int group, int connector) {
  for (const auto& bands : catalogue.vswrGroups[static_cast<std::size_t>(group)]
                               .vswr[static_cast<std::size_t>(connector)]) {
    for (float value : bands) {
      if (value != 0) return true;
    }
  }
  return false;
}

void writeCables(std::ostream& out, const Catalogue& catalogue, Format format) {
  const CableCatalogue& cables = catalogue.cables;
  if (format == Format::Json) {
    Json rows = Json::array();
    for (int n = 1; n <= CableCatalogue::cableCount; ++n) {
      // The cast writes the frequency as a JSON integer, without a decimal point or exponent.
      Json row = {{"cable", n},
                  {"premiumName", cables.cable(n).premiumName},
                  {"standardName", cables.cable(n).standardName},
                  {"maxFrequencyMhz", static_cast<std::int64_t>(cables.cable(n).maxFrequency)}};
      // A cable without a group keeps the key with null, so the rows all have the same fields; the
      // CSV leaves the field empty and the text shows "-".
      row["vswrGroup"] = hasGroup(n) ? Json(n) : Json(nullptr);
      rows.push_back(std::move(row));
    }
    out << Json{{"cables", rows}}.dump(2) << '\n';
  } else if (format == Format::Csv) {
    // CSV lines end in CR LF, as RFC 4180 has it, while the JSON and the text end in a plain
    // newline.
    out << "cable,premiumName,standardName,maxFrequencyMhz,vswrGroup\r\n";
    for (int n = 1; n <= CableCatalogue::cableCount; ++n) {
      out << n << ',' << csvField(cables.cable(n).premiumName) << ','
          << csvField(cables.cable(n).standardName) << ',' << cables.cable(n).maxFrequency << ','
          << (hasGroup(n) ? std::to_string(n) : "") << "\r\n";
    }
  } else {
    out << fmt::format("{:>4}  {:<10}{:<10}{:>12}  {}\n", "No.", "PREMIUM", "STANDARD", "MAX MHz",
                       "VSWR GROUP");
    for (int n = 1; n <= CableCatalogue::cableCount; ++n) {
      out << fmt::format("{:>4}  {:<10}{:<10}{:>12}  {}\n", n, cables.cable(n).premiumName,
                         cables.cable(n).standardName, cables.cable(n).maxFrequency,
                         hasGroup(n) ? std::to_string(n) : "-");
    }
  }
}

void writeConnectors(std::ostream& out, const Catalogue& catalogue, Format format) {
  const auto& connectors = catalogue.connectors;
  if (format == Format::Json) {
    Json list = Json::array();
    for (int c = 1; c <= Catalogue::connectorCount; ++c) {
      std::vector<int> cables;
      for (int g = 1; g <= Catalogue::vswrGroupCount; ++g) {
        // The groups are taken in rising order, so the list is sorted, and the group number goes
        // in as the cable number.
        if (offered(catalogue, g, c)) cables.push_back(g);
      }
      list.push_back(
          {{"connector", c},
           {"name", connectors[static_cast<std::size_t>(c)].name},
           {"maxFrequencyMhz",
            static_cast<std::int64_t>(connectors[static_cast<std::size_t>(c)].maxFrequency)},
           {"catalogueRatingText", connectors[static_cast<std::size_t>(c)].maxFrequencyText},
           {"offeredOnCables", cables}});
    }
    out << Json{{"connectors", list}}.dump(2) << '\n';
  } else if (format == Format::Csv) {
    out << "connector,name,maxFrequencyMhz,catalogueRatingText";
    // One column for each group, named cable1, cable2 and so on. The rows below must run over the
    // same groups in the same order to stay under their headings.
    for (int g = 1; g <= Catalogue::vswrGroupCount; ++g) out << ",cable" << g;
    out << "\r\n";
    for (int c = 1; c <= Catalogue::connectorCount; ++c) {
      const ConnectorType& type = connectors[static_cast<std::size_t>(c)];
      // The rating text can hold a comma, as "20,400" does, so it goes through csvField; written
      // bare it would move the columns after it.
      out << c << ',' << csvField(type.name) << ',' << type.maxFrequency << ','
          << csvField(type.maxFrequencyText);
      for (int g = 1; g <= Catalogue::vswrGroupCount; ++g)
        out << ',' << (offered(catalogue, g, c) ? "yes" : "no");
      out << "\r\n";
    }
  } else {
    // One limit: the one that decides. The catalogue's rating text (TYPE N "20,400") differs
    // from it for three connectors, so it stands apart under its own label.
    out << fmt::format("{:>4}  {:<10}{:>9}   {}\n", "No.", "CONNECTOR", "MAX MHz",
                       "CATALOGUE RATING TEXT");
    for (int c = 1; c <= Catalogue::connectorCount; ++c) {
      const ConnectorType& type = connectors[static_cast<std::size_t>(c)];
      out << fmt::format("{:>4}  {:<10}{:>9}   \"{}\"\n", c, type.name, type.maxFrequency,
                         type.maxFrequencyText);
    }
    out << "\nMAX MHz is the highest frequency taken with the connector; the rating text is the\n"
           "catalogue's own wording, which quill_ex shows when it refuses a connector.\n";
    // The second table turns the CSV's layout round, with cables down and connectors across. The
    // widths here, 3 spaces with 10 and then 9 for each connector, must match those of the rows.
    out << "\nOffered on the cables with VSWR data:\n\n" << fmt::format("   {:<10}", "CABLE");
    for (int c = 1; c <= Catalogue::connectorCount; ++c)
      out << fmt::format("{:>9}", connectors[static_cast<std::size_t>(c)].name);
    out << '\n';
    for (int g = 1; g <= Catalogue::vswrGroupCount; ++g) {
      // Reads the cable's name by the group number, which works because the two are the same.
      out << fmt::format("   {:<10}", catalogue.cables.cable(g).premiumName);
      for (int c = 1; c <= Catalogue::connectorCount; ++c)
        out << fmt::format("{:>9}", offered(catalogue, g, c) ? "yes" : "-");
      out << '\n';
    }
  }
}

}  // namespace quillons
