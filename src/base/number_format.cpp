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

// The digits of |x| times 10^decimals rounded half up. Where whole numbers hold it, exactly by
// them: x is a 24-bit whole times a power of two, so the product and the halving shift are
// exact. Otherwise from the exact decimal digits, at the cost of formatting a hundred of them.
std::string roundedDigits(float x, int decimals) {
  constexpr std::uint64_t powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (std::isfinite(x) && decimals >= 0 && decimals <= 6) {
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(x), &exponent);
    const auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    const int shift = 24 - exponent;                             // |x| = whole / 2^shift
    const std::uint64_t scaled = whole * powersOfTen[decimals];  // below 2^44
    if (shift >= 63) return "0";                                 // scaled / 2^shift is below 2^-19
    if (shift > 0) return std::to_string((scaled + (std::uint64_t{1} << (shift - 1))) >> shift);
    if (shift >= -19) return std::to_string(scaled << -shift);
  }
  const Digits d = exactDigits(std::fabs(static_cast<double>(x)));
  const int kept = d.exponent + decimals + 1;  // digits at or above the lowest place
  std::string digits;
  for (int i = 0; i < kept; ++i)
    digits += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
  if (kept >= 0 && kept < static_cast<int>(d.digits.size()) &&
      d.digits[static_cast<std::size_t>(kept)] >= '5') {
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
    if (at == 0) {
      digits.insert(0, 1, '1');
    } else {
      ++digits[at - 1];
    }
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  return digits.empty() ? "0" : digits;
}

std::string fieldText(float value, int integerPlaces, int decimals) {
  std::string digits = roundedDigits(value, decimals);
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  const bool negative =
      std::signbit(value) && value != 0 && digits.find_first_not_of('0') != std::string::npos;

  std::string text = negative ? "-" : "";
  text.append(digits, 0, digits.size() - places);
  const int integerWidth = static_cast<int>(text.size());
  if (decimals > 0) {
    text += '.';
    text.append(digits, digits.size() - places, places);
  }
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
