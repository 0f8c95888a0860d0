/*
 * Holds the units of the output's columns in one table and builds the help text that states them.
 * formatHelp looks up each column it is given, joins names and units into one sentence after the
 * formats, and wraps the whole at blanks. The table is constant and shared by the lookup and by
 * columnUnits, which hands it out whole.
 */
#include "requests/column_units.h"

#include <algorithm>
#include <array>

namespace quillons {
namespace {

// The size is written out: a further entry does not compile until it is raised, and one too high
// would add empty entries.
constexpr std::array<ColumnUnit, 36> units = {{
    {"frequencyMhz", "MHz"},
    {"maxFrequencyMhz", "MHz"},
    {"length", "lengthUnit (ft or m)"},
    {"attenuationPer100", "dB per 100 lengthUnit"},
    {"totalAttenuation", "dB"},
    {"insertionLoss", "dB"},
    {"efficiency", "%"},
    {"powerOutWatts", "W"},
    {"powerOutDbm", "dBm"},
    {"powerOutWattsLowest", "W"},
    {"powerOutWattsHighest", "W"},
    {"feet", "ft"},
    {"metres", "m"},
    {"lowestChange", "dB"},
    {"highestChange", "dB"},
    {"lowestLoss", "dB"},
    {"highestLoss", "dB"},
    {"reflectiveLoss", "dB"},
    {"connectorLoss", "dB"},
    {"totalLossWithLoad", "dB"},
    {"mismatchLoss", "dB"},
    {"powerReflectedWatts", "W"},
    {"powerReflectedDbm", "dBm"},
    {"powerToLoadWatts", "W"},
    {"powerToLoadDbm", "dBm"},
    {"delayNs", "ns"},
    {"electricalLengthDegrees", "degrees"},
    {"electricalLengthWavelengths", "wavelengths"},
    {"delayNsFeet", "ns"},
    {"electricalLengthDegreesFeet", "degrees"},
    {"electricalLengthWavelengthsFeet", "wavelengths"},
    {"delayNsMetres", "ns"},
    {"electricalLengthDegreesMetres", "degrees"},
    {"electricalLengthWavelengthsMetres", "wavelengths"},
    {"ratedWatts", "W"},
    {"powerRating", "MHz:W points"},
}};

// The help's descriptions start in column 30 of 80.
constexpr std::size_t helpWidth = 50;

// A column without an entry gets an empty view.
std::string_view unitOf(std::string_view column) {
  const auto at = std::find_if(units.begin(), units.end(),
                               [&](const ColumnUnit& unit) { return unit.column == column; });
  return at == units.end() ? std::string_view() : at->unit;
}

// The words on lines of at most helpWidth characters; the help indents each line after the first.
std::string wrapped(std::string_view text) {
  std::string result, line;
  for (std::size_t start = 0; start < text.size();) {
    // The last word has no blank after it, so the end of the text stands in for one; start then
    // passes the end and the loop stops.
    const std::size_t blank = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, blank - start);
    // The 1 is the blank before the word, so a line of exactly 50 characters still fits. A word
    // longer than that is not broken but gets its own line.
    if (!line.empty() && line.size() + 1 + word.size() > helpWidth) {
      result += line + '\n';
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    start = blank + 1;
  }
  return result + line;
}

}  // namespace

std::span<const ColumnUnit> columnUnits() {
  return units;
}

std::string formatHelp(std::string_view formats, std::span<const std::string_view> columns) {
  std::string text = std::string(formats) + ".";
  // Only the first column is introduced by this; later ones follow a comma: "CSV. Units:
  // efficiency in %, feet in ft."
  const char* separator = " Units: ";
  for (std::string_view column : columns) {
    text += separator;
    text += column;
    text += " in ";
    text += unitOf(column);
    separator = ", ";
  }
  return wrapped(text + ".");
}

}  // namespace quillons
