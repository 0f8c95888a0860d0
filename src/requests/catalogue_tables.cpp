/*
 * Writes two listings, the cables and the connectors, as JSON, CSV or aligned text, with text as
 * the branch left over when the format is neither of the others. Cables and connectors are
 * numbered from 1, and a VSWR group of 0 stands for no group. The helpers turn absent values into
 * empty strings, which CSV leaves as empty fields and the cable table shows as "-". CSV lines end
 * in \r\n, text lines in \n.
 */
#include "requests/catalogue_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "requests/cable_source.h"
#include "requests/catalogue_json.h"
#include "requests/connector_offers.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// The cables with a connector table: the built-in cables 1-13, then the user's cables that share
// one.
std::vector<int> cablesWithGroups(const CableSet& cables) {
  // Ascending cable numbers, not positions: writeConnectors uses them as column headings, as row
  // order and as arguments to the set, so the list may have gaps.
  std::vector<int> list;
  for (int cable = 1; cable <= cables.count(); ++cable) {
    if (cables.vswrGroup(cable) != 0) list.push_back(cable);
  }
  return list;
}

// The name columns fit the built-in names, or a user cable's longer one and its mark.
std::size_t nameWidth(const CableSet& cables, std::size_t builtIn) {
  std::size_t width = builtIn;
  // The 2 leaves room for the '*' and one space, since the columns are printed with nothing
  // between them. A user's 12-character name makes the width 14: name, mark, space.
  for (int cable = CableCatalogue::cableCount + 1; cable <= cables.count(); ++cable)
    width = std::max(width, cables.premiumName(cable).size() + 2);
  return width;
}

// Empty rather than 0 when the cable gives no factor, so that a reader of the CSV can tell "none"
// from a number.
std::string velocityFactorText(const CableSet& cables, int cable) {
  const std::optional<float> factor = cables.velocityFactor(cable);
  return factor ? csvNumber(*factor) : "";
}

// A rating's points in one field: "100:2000 6000:300", MHz:W.
std::string ratingPointsText(const CableSet& cables, int cable) {
  // The separators are a colon and a space, not a comma, so that the points stay one CSV field;
  // writeCables puts this text out without csvField. No points gives an empty field.
  std::string text;
  // Appended piece by piece: g++ 12's -Wrestrict takes a literal plus a temporary for an overlap.
  for (const PowerRatingPoint& point : cables.powerRating(cable)) {
    if (!text.empty()) text += ' ';
    text += csvNumber(point.mhz);
    text += ':';
    text += csvNumber(point.watts);
  }
  return text;
}

// Under the text table: the ratings the user's cables give, and that the built-in cables give
// none.
void writeRatingNotes(std::ostream& out, const CableSet& cables) {
  out << "\nThe built-in cables give no velocity factor (VF) and no power rating.\n";
  // Starts just after the built-in cables, so with no user cables only the sentence above is
  // written. A rating of 2000 W at 100 MHz and 300 W at 6000 MHz reads "2000 W at 100 MHz, 300 W
  // at 6000 MHz".
  for (int n = CableCatalogue::cableCount + 1; n <= cables.count(); ++n) {
    std::string points;
    for (const PowerRatingPoint& point : cables.powerRating(n))
      points += fmt::format("{}{} W at {} MHz", points.empty() ? "" : ", ", csvNumber(point.watts),
                            csvNumber(point.mhz));
    out << fmt::format("Power rating of {}: {}\n", cables.premiumName(n),
                       points.empty() ? "none given" : points);
  }
}

}  // namespace

void writeCables(std::ostream& out, const CableSet& cables, Format format) {
  // Turns group 0 into an empty string, so that neither CSV nor text shows it as if it were a
  // group number.
  const auto groupText = [&](int cable) {
    return cables.vswrGroup(cable) != 0 ? std::to_string(cables.vswrGroup(cable)) : "";
  };
  if (format == Format::Json) {
    Json rows = Json::array();
    for (int n = 1; n <= cables.count(); ++n) rows.push_back(catalogueEntry(cables, n));
    out << Json{{"cables", rows}}.dump(2) << '\n';
  } else if (format == Format::Csv) {
    // One flag decides both the heading and the field in each row; testing them differently would
    // shift the two columns that follow.
    const bool source = showsSource(cables);
    out << "cable,premiumName,standardName,maxFrequencyMhz,vswrGroup" << (source ? ",source" : "")
        << ",velocityFactor,powerRating\r\n";
    for (int n = 1; n <= cables.count(); ++n) {
      out << n << ',' << csvField(cables.premiumName(n)) << ',' << csvField(cables.standardName(n))
          << ',' << cables.maxFrequency(n) << ',' << groupText(n);
      if (source) out << ',' << sourceName(cables, n);
      out << ',' << velocityFactorText(cables, n) << ',' << ratingPointsText(cables, n) << "\r\n";
    }
  } else {
    // The same width serves both name columns and the heading line, so all three must change
    // together.
    const std::size_t width = nameWidth(cables, 10);
    out << fmt::format("{:>4}  {:<{}}{:<{}}{:>12}  {:<12}{}\n", "No.", "PREMIUM", width, "STANDARD",
                       width, "MAX MHz", "VSWR GROUP", "VF");
    for (int n = 1; n <= cables.count(); ++n) {
      const std::string group = groupText(n);
      const std::string factor = velocityFactorText(cables, n);
      out << fmt::format("{:>4}  {:<{}}{:<{}}{:>12}  {:<12}{}\n", n,
                         markedName(cables, n, CalcMode::InsertionLossMode), width,
                         markedName(cables, n, CalcMode::AttenuationMode), width,
                         cables.maxFrequency(n), group.empty() ? "-" : group,
                         factor.empty() ? "-" : factor);
    }
    writeRatingNotes(out, cables);
    // userCableNote takes cable numbers, so the list holds 1 to count, each stored one place
    // lower: cable 1 at index 0.
    std::vector<int> all(static_cast<std::size_t>(cables.count()));
    for (int n = 1; n <= cables.count(); ++n) all[static_cast<std::size_t>(n - 1)] = n;
    if (const std::string note = userCableNote(cables, all); !note.empty())
      out << '\n' << note << '\n';
  }
}

void writeConnectors(std::ostream& out, const CableSet& set, Format format) {
  const Catalogue& catalogue = set.catalogue();
  const auto& connectors = catalogue.connectors;
  const std::vector<int> withGroups = cablesWithGroups(set);
  // The answer depends on the cable only through its group, so two cables of one group get the
  // same connectors.
  const auto offeredOn = [&](int cable, int connector) {
    return offered(catalogue, set.vswrGroup(cable), connector);
  };
  if (format == Format::Json) {
    Json list = Json::array();
    for (int c = 1; c <= Catalogue::connectorCount; ++c) {
      // Stays empty, and is written as an empty array, when no cable with a group takes the
      // connector.
      std::vector<int> cables;
      for (int cable : withGroups) {
        if (offeredOn(cable, c)) cables.push_back(cable);
      }
      // The limit is cast to an integer so that the JSON shows it without a fraction. The
      // connectors array is indexed by the connector number itself, with no shift by one.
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
    // The heading and the rows below walk the same list, which keeps each yes or no under its
    // cable. Cables 1 and 3 alone would give the columns cable1 and cable3.
    for (int cable : withGroups) out << ",cable" << cable;
    out << "\r\n";
    for (int c = 1; c <= Catalogue::connectorCount; ++c) {
      const ConnectorType& type = connectors[static_cast<std::size_t>(c)];
      out << c << ',' << csvField(type.name) << ',' << type.maxFrequency << ','
          << csvField(type.maxFrequencyText);
      for (int cable : withGroups) out << ',' << (offeredOn(cable, c) ? "yes" : "no");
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
    // This table is turned round from the CSV: a row for each cable and a column for each
    // connector. The first column is sized for the marked names written in it.
    const std::size_t width = nameWidth(set, 10);
    out << "\nOffered on the cables with VSWR data:\n\n"
        << fmt::format("   {:<{}}", "CABLE", width);
    for (int c = 1; c <= Catalogue::connectorCount; ++c)
      out << fmt::format("{:>9}", connectors[static_cast<std::size_t>(c)].name);
    out << '\n';
    for (int cable : withGroups) {
      out << fmt::format("   {:<{}}", markedName(set, cable, CalcMode::InsertionLossMode), width);
      for (int c = 1; c <= Catalogue::connectorCount; ++c)
        out << fmt::format("{:>9}", offeredOn(cable, c) ? "yes" : "-");
      out << '\n';
    }
    // Only the cables in the table above are passed: a user cable without a group has no row
    // there, so it does not bring up the note by itself.
    if (const std::string note = userCableNote(set, withGroups); !note.empty())
      out << '\n' << note << '\n';
  }
}

}  // namespace quillons
