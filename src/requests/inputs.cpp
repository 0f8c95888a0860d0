/*
 * Turns option text into numbers, units and cable or connector numbers, or throws InputError with
 * a one-line refusal. Measured values share one path: readTyped splits off the sign, number and
 * unit, the parser checks the unit and then the range on the double, and keptFloat last refuses
 * digits a float cannot hold. Point counts, cables and connectors bypass that path and are read as
 * integers or looked up by name. Nothing is remembered between calls, and some limits are left to
 * the job's rules, such as the frequency range and the refusal of a zero length.
 */
#include "requests/inputs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "base/text_services.h"
#include "calc/job_rules.h"
#include "requests/job_builder.h"

namespace quillons {
namespace {

// The whole text as a plain decimal number (digits with at most one point), or nothing.
bool readDecimal(std::string_view text, double& value) {
  // strtod would also take signs, exponents, hexadecimal, "inf" and "nan", so the characters are
  // restricted before it sees the text.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
      std::count(text.begin(), text.end(), '.') > 1 || text == ".") {
    return false;
  }
  // strtod, not from_chars: the browser build's standard library has no floating-point
  // from_chars. The text is plain digits and one point, so the C locale's reading is exact.
  const std::string digits(text);
  char* end = nullptr;
  // A run of digits too long for a double comes back as infinity, which the upper bound in each
  // caller then refuses.
  value = std::strtod(digits.c_str(), &end);
  return end == digits.c_str() + digits.size();
}

// A number as typed: an optional minus, a plain decimal and a unit word, upper-cased
// ("-2.4 GHz" into "-", "2.4" and "GHZ").
struct Typed {
  // The sign is held apart: value is never negative, so a caller that forgets this flag would read
  // "-3" as 3.
  bool negative = false;
  std::string number;
  std::string unit;
  double value = 0;
};

std::optional<Typed> readTyped(std::string_view text) {
  std::string all = upperCase(trimBlanks(text));
  Typed typed;
  typed.negative = all.starts_with('-');
  if (typed.negative) all.erase(0, 1);
  // Whatever follows the digits becomes the unit, so "1e3" splits into "1" and "E3" and fails the
  // caller's unit check, while "G" leaves an empty number and gives nothing.
  const auto unitStart = all.find_first_not_of("0123456789.");
  typed.number = all.substr(0, unitStart);
  if (unitStart != std::string::npos) typed.unit = trimBlanks(all.substr(unitStart));
  if (!readDecimal(typed.number, typed.value)) return std::nullopt;
  return typed;
}

// Counts the digits from the first to the last that is not zero, ignoring the point.
// "0001234.5670000" becomes "00012345670000", whose nonzero ends are at 3 and 9, so 7; "300000"
// counts 1 and "0" counts 0.
int significantDigits(std::string_view number) {
  std::string digits;
  for (char c : number) {
    if (c != '.') digits += c;
  }
  const auto first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// A float keeps the number when its shortest digits read back as the number typed.
bool readsBack(double value) {
  // The comparison goes through the shortest text because the float itself rarely equals the
  // double: 0.1f differs from 0.1, but prints as "0.1", which reads back equal.
  const std::string shortest = fmt::format("{}", static_cast<float>(value));
  return std::strtod(shortest.c_str(), nullptr) == value;
}

// The number as its float, refused when the float cannot keep every digit typed. Values that
// reach here are far inside the range of a float.
float keptFloat(const Typed& typed, std::string_view option, std::string_view text) {
  // Both tests are needed: a float guarantees only six decimal digits, so a number of seven can
  // still fail to read back.
  if (significantDigits(typed.number) > keptDigits || !readsBack(typed.value)) {
    throw InputError(fmt::format("{} {} has more than the {} significant digits a value keeps",
                                 option, excerpt(trimBlanks(text)), keptDigits));
  }
  return static_cast<float>(typed.value);
}

// Units arrive upper-cased from readTyped, so one spelling covers every case. No unit means
// megahertz.
bool isFrequencyUnit(const std::string& unit) {
  return unit == "" || unit == "MHZ" || unit == "G" || unit == "GHZ";
}

bool isGigahertz(const std::string& unit) {
  return unit == "G" || unit == "GHZ";
}

}  // namespace

// Each unit has its own limit rather than a conversion of the other, so a length is compared in
// the unit it was typed in.
float longestLength(LengthUnit unit) {
  return unit == LengthUnit::Metres ? longestMetres : longestFeet;
}

// Only readability and digits are settled here; "0" and "25000" are read and left for
// checkFrequencyRange to refuse.
Frequency parseFrequency(std::string_view text, std::string_view option) {
  const std::optional<Typed> typed = readTyped(text);
  if (!typed || !isFrequencyUnit(typed->unit)) {
    throw InputError(fmt::format("unreadable frequency \"{}\" for {} (write 2400, 2.4G or 2.4GHz)",
                                 excerpt(text), option));
  }
  const bool gigahertz = isGigahertz(typed->unit);
  // Far outside the range, and perhaps beyond a float: refused before it is stored.
  if (typed->negative || typed->value > (gigahertz ? 1e6 : 1e9))
    throw InputError(frequencyRangeRefusal(excerpt(trimBlanks(text))));
  // The digits are checked in the unit typed, before the conversion to megahertz, so 2.4 GHz is
  // judged as 2.4.
  const float value = keptFloat(*typed, option, text);
  const FrequencyUnit unit = gigahertz ? FrequencyUnit::GHz : FrequencyUnit::MHz;
  return Frequency{megahertzOf(value, unit), typed->number, unit};
}

float parseFrequencyStep(std::string_view text) {
  const std::optional<Typed> typed = readTyped(text);
  if (!typed || !isFrequencyUnit(typed->unit)) {
    throw InputError(
        fmt::format("unreadable step \"{}\" for --step (write 10, 10MHz or 0.01GHz, as for --from)",
                    excerpt(text)));
  }
  // The bounds are in megahertz, so gigahertz are scaled first: 20.5G becomes 20500 and is
  // refused, 0.5G becomes 500 and passes.
  const double mhz = typed->value * (isGigahertz(typed->unit) ? 1000 : 1);
  if (typed->negative || mhz <= 0 || mhz > highestFrequencyMhz) {
    throw InputError(fmt::format("--step must be above 0 and at most 20000 MHz (not {})",
                                 excerpt(trimBlanks(text))));
  }
  const float value = keptFloat(*typed, "--step", text);
  return megahertzOf(value, isGigahertz(typed->unit) ? FrequencyUnit::GHz : FrequencyUnit::MHz);
}

Length parseLength(std::string_view text) {
  const std::optional<Typed> typed = readTyped(text);
  if (!typed || (typed->unit != "" && typed->unit != "FT" && typed->unit != "M")) {
    throw InputError(
        fmt::format("unreadable length \"{}\" (write 50, 50ft or 30m)", excerpt(text)));
  }
  const LengthUnit unit = typed->unit == "M" ? LengthUnit::Metres : LengthUnit::Feet;
  // "-0" gets through as plain 0, since the sign is not part of value; checkLength refuses it
  // later with any other zero.
  if (typed->negative && typed->value != 0)
    throw InputError(fmt::format("{} (not {})", lengthNotAccepted, excerpt(trimBlanks(text))));
  // The limit is tested before keptFloat, so an overlong length is refused for its size even when
  // it also has too many digits.
  if (typed->value > longestLength(unit)) {
    throw InputError(fmt::format(
        "a length must be at most {} {}, where every total keeps all its digits (not {})",
        longestLength(unit), lengthUnitName(unit), excerpt(trimBlanks(text))));
  }
  return Length{keptFloat(*typed, "--length", text), unit};
}

int parseConnector(std::string_view text) {
  // The names must stay upper-case with single blanks, because the text is brought to that form
  // before it is compared.
  static const std::pair<const char*, int> names[] = {
      {"1", 1},   {"N", 1},    {"TYPE N", 1},   {"2", 2},         {"SMA", 2},
      {"3", 3},   {"TNC", 3},  {"4", 4},        {"F", 4},         {"TYPE F", 4},
      {"5", 5},   {"7/8", 5},  {"7/8 EIA", 5},  {"7/8\" EIA", 5}, {"6", 6},
      {"DIN", 6}, {"7/16", 6}, {"7/16 DIN", 6}, {"7", 7},         {"UHF", 7},
  };
  std::string name = upperCase(trimBlanks(text));
  // Keeps one blank of each run, so "TYPE  N" matches "TYPE N".
  name.erase(
      std::unique(name.begin(), name.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
      name.end());
  for (const auto& [known, number] : names) {
    if (name == known) return number;
  }
  throw InputError("unknown connector \"" + excerpt(text) +
                   "\" (1-7, or TYPE N, SMA, TNC, TYPE F, 7/8 EIA, 7/16 DIN, UHF)");
}

std::pair<int, int> parseConnectorPair(std::string_view text) {
  const auto comma = text.find(',');
  // Exactly one comma is required. An empty side, as in ",N", passes this test and is refused by
  // parseConnector, which knows no empty name.
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    throw InputError(
        "--connectors takes two connectors, one for each end: A,B (for example N,SMA)");
  }
  return {parseConnector(text.substr(0, comma)), parseConnector(text.substr(comma + 1))};
}

// The unit decides both the bounds and the conversion, and the result is always in watts.
double parsePowerWatts(std::string_view text) {
  const std::optional<Typed> typed = readTyped(text);
  // Case tells milliwatts from megawatts, so "MW" is refused rather than guessed.
  const bool megawatts =
      typed && typed->unit == "MW" && trimBlanks(text).find('M') != std::string::npos;
  const bool known = typed && !megawatts &&
                     (typed->unit == "" || typed->unit == "W" || typed->unit == "MW" ||
                      typed->unit == "KW" || typed->unit == "DBM");
  if (!known) {
    throw InputError(fmt::format(
        "unreadable power \"{}\" (write 100, 100W, 250mW, 1.5kW or 50dBm; a bare number is watts)",
        excerpt(text)));
  }
  // Each unit's bounds are compared as typed, so that 0.1mW and -10dBm are exactly the least.
  struct Bounds {
    // least is accepted, below is not: 140dBm is refused.
    double least, below;
  };
  // The four rows are one range in different units: 1e-4 W is 0.1 mW, 1e-7 kW and -10 dBm, and
  // 1e11 W is 1e14 mW, 1e8 kW and 140 dBm. Change them together.
  const Bounds bounds = typed->unit == "DBM"  ? Bounds{-10, 140}
                        : typed->unit == "MW" ? Bounds{0.1, 1e14}
                        : typed->unit == "KW" ? Bounds{1e-7, 1e8}
                                              : Bounds{1e-4, 1e11};
  // The sign is put back because dBm may be negative; a negative number of watts falls below its
  // least bound.
  const double value = typed->negative ? -typed->value : typed->value;
  if (!(value >= bounds.least && value < bounds.below)) {
    throw InputError(
        fmt::format("--power must be from 0.1mW (-10dBm) to below 100GW (140dBm) (not {})",
                    excerpt(trimBlanks(text))));
  }
  // Called only for its refusal of excess digits. The float is dropped so that the watts are
  // computed from the double.
  keptFloat(*typed, "--power", text);
  // dBm is ten times the logarithm of the milliwatts, so 50 dBm is 10^5 mW, and dividing by 1000
  // gives 100 W.
  if (typed->unit == "DBM") return std::pow(10.0, value / 10) / 1000;
  return value * (typed->unit == "MW" ? 1e-3 : typed->unit == "KW" ? 1e3 : 1);
}

float parseMaxLoss(std::string_view text) {
  const std::optional<Typed> typed = readTyped(text);
  if (!typed || (typed->unit != "" && typed->unit != "DB")) {
    throw InputError(fmt::format("unreadable loss budget \"{}\" for --max-loss (write 3 or 3dB)",
                                 excerpt(text)));
  }
  // Zero is refused here, unlike in parseFixedLossDb, where a loss of 0 is a valid value.
  if (typed->negative || typed->value <= 0 || typed->value > largestExactResult) {
    throw InputError(fmt::format(
        "--max-loss must be above 0 dB and at most {} dB, the most a loss can be (not {})",
        largestExactResult, excerpt(trimBlanks(text))));
  }
  return keptFloat(*typed, "--max-loss", text);
}

// The option is passed in so that the refusal names the one given. Unreadable text and values out
// of range share a single message, and "-0" is read as 0.
float parseFixedLossDb(std::string_view text, std::string_view option) {
  const std::optional<Typed> typed = readTyped(text);
  if (!typed || (typed->unit != "" && typed->unit != "DB") ||
      (typed->negative && typed->value != 0) || typed->value > largestExactResult) {
    throw InputError(fmt::format("{} must be a loss from 0 to {} dB (not \"{}\")", option,
                                 largestExactResult, excerpt(trimBlanks(text))));
  }
  return keptFloat(*typed, option, text);
}

float parseMinEfficiency(std::string_view text) {
  const std::optional<Typed> typed = readTyped(text);
  if (!typed || (typed->unit != "" && typed->unit != "%")) {
    throw InputError(fmt::format(
        "unreadable efficiency \"{}\" for --min-efficiency (write 50 or 50%)", excerpt(text)));
  }
  // Both ends are accepted, and "-0" counts as 0.
  if ((typed->negative && typed->value != 0) || typed->value > 100) {
    throw InputError(fmt::format("--min-efficiency must be from 0 to 100 % (not {})",
                                 excerpt(trimBlanks(text))));
  }
  return keptFloat(*typed, "--min-efficiency", text);
}

float parseVelocityFactor(std::string_view text) {
  const std::optional<Typed> typed = readTyped(text);
  // No unit is taken at all, so "85%" is refused rather than read as 0.85.
  if (!typed || !typed->unit.empty()) {
    throw InputError(fmt::format(
        "unreadable velocity factor \"{}\" for --velocity-factor (write a number such as 0.85)",
        excerpt(text)));
  }
  if (typed->negative || typed->value < lowestVelocityFactor ||
      typed->value > highestVelocityFactor) {
    throw InputError(fmt::format("--velocity-factor must be from {} to {} (not {})",
                                 lowestVelocityFactor, highestVelocityFactor,
                                 excerpt(trimBlanks(text))));
  }
  return keptFloat(*typed, "--velocity-factor", text);
}

int parsePointCount(std::string_view text) {
  const std::string given = trimBlanks(text);
  int points = 0;
  const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), points);
  // from_chars stops at the first character it cannot use, so "2.5" and "1e3" are caught by the
  // end test, and a number too large for an int by the error.
  if (given.empty() || error != std::errc() || end != given.data() + given.size() || points < 1 ||
      points > mostSweepPoints) {
    throw InputError(fmt::format("--points takes a whole number from 1 to {} (not \"{}\")",
                                 mostSweepPoints, excerpt(text)));
  }
  return points;
}

int parseCable(std::string_view text, const CableSet& cables, std::string_view otherForms) {
  const std::string item = trimBlanks(text);
  const int count = cables.count();
  int number = 0;
  // An item that is wholly a number is never looked up as a name. If it overflows an int,
  // from_chars still stops at its end but leaves number at 0, so the range test below refuses it.
  if (!item.empty() && std::from_chars(item.data(), item.data() + item.size(), number).ptr ==
                           item.data() + item.size()) {
    if (number < 1 || number > count)
      throw InputError(fmt::format("there is no cable {} (1-{})", excerpt(item), count));
    return number;
  }
  if (const std::optional<int> found = cables.find(item)) return *found;
  throw InputError(fmt::format("unknown cable \"{}\" (a number 1-{}{} or a name)", excerpt(item),
                               count, otherForms));
}

std::vector<int> parseCableList(std::string_view text, const CableSet& cables) {
  std::vector<int> list;
  auto add = [&](int cable) {
    // Keeps the first place of a cable named twice, as in "3-5,4".
    if (std::find(list.begin(), list.end(), cable) == list.end()) list.push_back(cable);
  };
  const int count = cables.count();
  std::stringstream items{std::string(text)};
  // Empty text yields no item and is refused after the loop. A trailing comma adds no item, but an
  // empty place between commas goes to parseCable.
  for (std::string item; std::getline(items, item, ',');) {
    item = trimBlanks(item);
    int first = 0, last = 0;
    const auto dash = item.find('-');
    // Cable names contain dashes too, so a range needs whole numbers on both sides: "3-5" is one,
    // "RA20P-50" is not, because reading stops at its first letter.
    const bool range =
        dash != std::string::npos && dash > 0 &&
        std::from_chars(item.data(), item.data() + dash, first).ptr == item.data() + dash &&
        std::from_chars(item.data() + dash + 1, item.data() + item.size(), last).ptr ==
            item.data() + item.size();
    // A backward range or one past the last cable is not clipped; it falls through to parseCable
    // as an ordinary item.
    if (range && first >= 1 && last <= count && first <= last) {
      for (int cable = first; cable <= last; ++cable) add(cable);
      continue;
    }
    add(parseCable(item, cables, ", a range such as 3-5,"));
  }
  if (list.empty()) throw InputError("--cables names no cable");
  return list;
}

}  // namespace quillons
