#include "base/number_format.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace quillons {
namespace {

// The exact decimal digits of a value, first digit non-zero: value = 0.d1d2d3... x 10^(exponent+1).
struct Digits {
  std::string digits;
  int exponent = 0;  // power of ten of the first digit
};

Digits exactDigits(double magnitude) {
  // 120 digits hold the whole expansion of every float the program meets; beyond them only
  // exact ties could matter, and no float that small is a tie at the rounding places used here.
  std::string text = fmt::format("{:.120e}", magnitude);
  auto e = text.find('e');
  Digits result;
  result.exponent = std::stoi(text.substr(e + 1));
  result.digits = text.substr(0, 1) + text.substr(2, e - 2);
  return result;
}

// |x| rounded half up at the place of 10^lowestPower, as a count of such units.
std::uint64_t roundedUnits(const Digits& d, int lowestPower) {
  std::uint64_t units = 0;
  int kept = d.exponent - lowestPower + 1;  // digits at or above the lowest place
  for (int i = 0; i < kept; ++i) {
    units = units * 10 + static_cast<std::uint64_t>(
                             i < static_cast<int>(d.digits.size()) ? d.digits[i] - '0' : 0);
  }
  if (kept >= 0 && kept < static_cast<int>(d.digits.size()) && d.digits[kept] >= '5') ++units;
  return units;
}

std::string fieldText(float value, int integerPlaces, int decimals) {
  const bool negative = std::signbit(value) && value != 0;
  const std::uint64_t units =
      roundedUnits(exactDigits(std::fabs(static_cast<double>(value))), -decimals);
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;

  std::string text = (negative && units != 0) ? "-" : "";
  text += std::to_string(units / scale);
  const int integerWidth = static_cast<int>(text.size());
  if (decimals > 0) text += fmt::format(".{:0{}}", units % scale, decimals);
  if (integerWidth > integerPlaces) return text.insert(0, 1, '%');
  return std::string(static_cast<std::size_t>(integerPlaces - integerWidth), ' ') + text;
}

}  // namespace

std::string plainNumberText(float x) {
  std::string text = std::signbit(x) && x != 0 ? "-" : " ";
  if (x == 0) return text + "0 ";

  Digits d = exactDigits(std::fabs(static_cast<double>(x)));
  std::uint64_t kept = roundedUnits(d, d.exponent - 6);  // seven significant digits
  int lastPower = d.exponent - 6;
  if (kept >= 10'000'000) {  // 9999999.5 rounds up to a new leading digit
    kept /= 10;
    ++lastPower;
  }
  while (kept % 10 == 0) {
    kept /= 10;
    ++lastPower;
  }
  const std::string digits = std::to_string(kept);
  const int count = static_cast<int>(digits.size());

  if (lastPower >= -7 && count + lastPower <= 7) {
    if (lastPower >= 0) {
      text += digits + std::string(static_cast<std::size_t>(lastPower), '0');
    } else {
      const int before = count + lastPower;  // digits before the point
      if (before > 0) {
        text.append(digits, 0, static_cast<std::size_t>(before));
        text += '.';
        text.append(digits, static_cast<std::size_t>(before));
      } else {
        text += '.';
        text.append(static_cast<std::size_t>(-before), '0');
        text += digits;
      }
    }
  } else {
    const int exponent = lastPower + count - 1;
    text += digits.substr(0, 1);
    if (count > 1) {
      text += '.';
      text.append(digits, 1);
    }
    text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  return text + " ";
}

std::string formattedText(std::string_view pattern, std::span<const float> values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] != '#') {
      out += pattern[i++];
      continue;
    }
    if (next == values.size()) break;
    int integerPlaces = 0, decimals = 0;
    while (i < pattern.size() && pattern[i] == '#') ++integerPlaces, ++i;
    if (i + 1 < pattern.size() && pattern[i] == '.' && pattern[i + 1] == '#') {
      ++i;
      while (i < pattern.size() && pattern[i] == '#') ++decimals, ++i;
    }
    out += fieldText(values[next++], integerPlaces, decimals);
  }
  return out;
}

}  // namespace quillons
