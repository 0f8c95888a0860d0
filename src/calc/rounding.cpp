#include "calc/rounding.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace quillons {

// Read by hand rather than by strtod, which would follow the locale's decimal point: the digits
// make a whole number below 2^53, and one division or multiplication by a power of ten that a
// double holds exactly rounds correctly to the nearest double.
double decimalOf(float value) {
  const std::string text = fmt::format("{}", value);
  std::int64_t digits = 0;
  int exponent = 0;
  bool negative = false, afterPoint = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-') {
      negative = true;
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == 'e' || c == 'E') {
      exponent += std::stoi(text.substr(i + 1));
      break;
    } else if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      if (afterPoint) --exponent;
    } else {
      return static_cast<double>(value);  // inf or nan, which no shown value is
    }
  }
  double result = static_cast<double>(digits);
  // 10^22 is the largest power of ten a double holds exactly.
  while (exponent > 22) {
    result *= 1e22;
    exponent -= 22;
  }
  while (exponent < -22) {
    result /= 1e22;
    exponent += 22;
  }
  const double scale = std::pow(10.0, std::abs(exponent));
  result = exponent < 0 ? result / scale : result * scale;
  return negative ? -result : result;
}

double hundredthsOf(double value) {
  return std::floor(value * 100 + 0.5) / 100;
}

double tenThousandthsOf(double watts) {
  return std::floor(watts * 1e4 + 0.5) / 1e4;
}

}  // namespace quillons
