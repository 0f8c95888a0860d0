/*
 * Turns the text of options into numbers, units and cable lists, or throws InputError.
 * Frequencies, lengths and powers share one path: numberAndUnit trims, upper-cases and splits the
 * text, readDecimal accepts the number part, and the caller checks the unit. Frequencies and
 * lengths are then narrowed to float by storedFloat. Connectors and cables are looked up by number
 * or name instead. Whether a frequency or length makes sense for a job is not decided here.
 */
#include "cli/inputs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace quillons {
namespace {

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The whole text as a plain decimal number (digits with at most one point), or nothing.
bool readDecimal(std::string_view text, double& value) {
  // Letting through only digits and points keeps out forms that from_chars would read, such as
  // "1e5", "inf" and a minus sign. "5." and ".5" pass.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
      std::count(text.begin(), text.end(), '.') > 1 || text == ".") {
    return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splits a number from its unit suffix ("2.4GHz" into "2.4" and "GHZ").
std::pair<std::string, std::string> numberAndUnit(std::string_view text) {
  const std::string all = upper(trimmed(text));
  // "2.4 GHz" gives "2.4" and "GHZ", since the unit is trimmed again. Text that starts with a
  // letter gives an empty number, which readDecimal refuses.
  const auto unitStart = all.find_first_not_of("0123456789.");
  if (unitStart == std::string::npos) return {all, ""};
  return {all.substr(0, unitStart), trimmed(all.substr(unitStart))};
}

float storedFloat(double value) {
  // The bound lies just under the largest float, about 3.4e38, so the cast cannot overflow.
  if (!std::isfinite(value) || std::fabs(value) > 3.0e38) throw InputError("number out of range");
  return static_cast<float>(value);
}

}  // namespace

Frequency parseFrequency(std::string_view text) {
  const auto [number, unit] = numberAndUnit(text);
  double value = 0;
  if (!readDecimal(number, value) ||
      (unit != "" && unit != "MHZ" && unit != "G" && unit != "GHZ")) {
    throw InputError("unreadable frequency \"" + std::string(text) +
                     "\" (for example 2400, 2.4G or 2.4GHz)");
  }
  const bool gigahertz = unit == "G" || unit == "GHZ";
  const float typed = storedFloat(value);
  // Gigahertz are rounded to float before the scaling and again after it; scaling the double
  // directly could differ in the last bit. "2.4G" gives 2400 MHz and keeps "2.4" as typed.
  return Frequency{gigahertz ? storedFloat(static_cast<double>(typed) * 1000) : typed, number,
                   gigahertz ? FrequencyUnit::GHz : FrequencyUnit::MHz};
}

Length parseLength(std::string_view text) {
  const auto [number, unit] = numberAndUnit(text);
  double value = 0;
  if (!readDecimal(number, value) || (unit != "" && unit != "FT" && unit != "M")) {
    throw InputError("unreadable length \"" + std::string(text) +
                     "\" (for example 50, 50ft or 30m)");
  }
  return Length{storedFloat(value), unit == "M" ? LengthUnit::Metres : LengthUnit::Feet};
}

int parseConnector(std::string_view text) {
  static const std::pair<const char*, int> names[] = {
      {"1", 1},   {"N", 1},    {"TYPE N", 1},   {"2", 2},         {"SMA", 2},
      {"3", 3},   {"TNC", 3},  {"4", 4},        {"F", 4},         {"TYPE F", 4},
      {"5", 5},   {"7/8", 5},  {"7/8 EIA", 5},  {"7/8\" EIA", 5}, {"6", 6},
      {"DIN", 6}, {"7/16", 6}, {"7/16 DIN", 6}, {"7", 7},         {"UHF", 7},
  };
  std::string name = upper(trimmed(text));
  // Drops a space that follows a space, so "type   n" matches "TYPE N".
  name.erase(
      std::unique(name.begin(), name.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
      name.end());
  for (const auto& [known, number] : names) {
    if (name == known) return number;
  }
  throw InputError("unknown connector \"" + std::string(text) +
                   "\" (1-7, or TYPE N, SMA, TNC, TYPE F, 7/8 EIA, 7/16 DIN, UHF)");
}

std::pair<int, int> parseConnectorPair(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    throw InputError(
        "--connectors takes two connectors, one for each end: A,B (for example N,SMA)");
  }
  return {parseConnector(text.substr(0, comma)), parseConnector(text.substr(comma + 1))};
}

double parsePowerWatts(std::string_view text) {
  std::string given = trimmed(text);
  // The sign is taken off first because readDecimal accepts none, and is put back in the exponent:
  // -10dBm is 10^-1 / 1000 = 0.0001 W.
  const bool negative = given.starts_with('-');  // only a level in dBm can be negative
  if (negative) given.erase(0, 1);
  const auto [number, unit] = numberAndUnit(given);
  double value = 0;
  if (readDecimal(number, value) && (!negative || unit == "DBM")) {
    if (unit == "DBM") return std::pow(10.0, (negative ? -value : value) / 10) / 1000;
    // 250mW gives 0.25. An unknown unit passes through here as if it were watts and is refused by
    // the next line, as is a power of 0.
    const double watts = unit == "MW" ? value / 1000 : value;
    if ((unit == "" || unit == "W" || unit == "MW") && watts > 0) return watts;
  }
  throw InputError("unreadable power \"" + std::string(text) +
                   "\" (for example 100W, 250mW or 50dBm)");
}

std::vector<int> parseCableList(std::string_view text, const CableSet& cables) {
  std::vector<int> list;
  auto add = [&](int cable) {
    // A repeated cable keeps its first place: "3,1-4" gives 3, 1, 2, 4.
    if (std::find(list.begin(), list.end(), cable) == list.end()) list.push_back(cable);
  };
  const int count = cables.count();
  std::stringstream items{std::string(text)};
  for (std::string item; std::getline(items, item, ',');) {
    item = trimmed(item);
    int first = 0, last = 0;
    const auto dash = item.find('-');
    const bool range =
        dash != std::string::npos && dash > 0 &&
        std::from_chars(item.data(), item.data() + dash, first).ptr == item.data() + dash &&
        std::from_chars(item.data() + dash + 1, item.data() + item.size(), last).ptr ==
            item.data() + item.size();
    // A dash alone does not make a range: in "RA20P-50" the left side is no number. A backward or
    // out-of-bounds range such as "5-3" also goes on to the name lookup.
    if (range && first >= 1 && last <= count && first <= last) {
      for (int cable = first; cable <= last; ++cable) add(cable);
      continue;
    }
    int number = 0;
    if (!item.empty() && std::from_chars(item.data(), item.data() + item.size(), number).ptr ==
                             item.data() + item.size()) {
      // Digits too large for an int leave number at 0, so they are refused here as well.
      if (number < 1 || number > count)
        throw InputError("there is no cable " + item + " (1-" + std::to_string(count) + ")");
      add(number);
      continue;
    }
    const std::optional<int> found = cables.find(item);
    if (!found)
      throw InputError("unknown cable \"" + item + "\" (a number 1-" + std::to_string(count) +
                       ", a range such as 3-5, or a name)");
    add(*found);
  }
  // Reached with an empty list only when the text is empty, as each item either adds a cable or
  // throws.
  if (list.empty()) throw InputError("--cables names no cable");
  return list;
}

}  // namespace quillons
