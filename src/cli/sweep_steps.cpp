#include "cli/sweep_steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "cli/inputs.h"

namespace quillons {
namespace {

// The decimals of a float's shortest form: 0.25 has 2, 2400 none.
int decimalPlaces(float value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  const std::string_view shortest(text, static_cast<std::size_t>(written.ptr - text));
  const auto point = shortest.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(shortest.size() - point - 1);
}

int digitCount(long long units) {
  int digits = 0;
  for (; units > 0; units /= 10) ++digits;
  return digits;
}

// Powers of ten, each exact in a float up to 10^10.
constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

}  // namespace

float keptDigitsFrequency(double mhz) {
  // The decimals that leave keptDigits significant digits: 7 below 1 MHz, 2 from 10000 MHz.
  int decimals = keptDigits - 1;
  for (double decade = 10; mhz >= decade && decimals > 0; decade *= 10) --decimals;
  if (mhz < 1) decimals = std::min(decimals + static_cast<int>(std::ceil(-std::log10(mhz))), 10);
  const float scale = powersOfTen[decimals];
  // A frequency is above 0, so adding a half and cutting off rounds it. Both operands of the
  // division are exact (the units are at most 10^7), so the float quotient is the float nearest
  // the decimal.
  const auto units = static_cast<float>(static_cast<long long>(mhz * scale + 0.5));
  return units / scale;
}

float DecimalSteps::at(long long index) const {
  return static_cast<float>(static_cast<double>(first + index * stride) / std::pow(10.0, places));
}

DecimalSteps decimalSteps(float fromMhz, float stepMhz, float toMhz) {
  DecimalSteps steps;
  steps.places = std::max(decimalPlaces(fromMhz), decimalPlaces(stepMhz));
  const double scale = std::pow(10.0, steps.places);
  steps.first = std::llround(static_cast<double>(fromMhz) * scale);
  steps.stride = std::llround(static_cast<double>(stepMhz) * scale);
  steps.last = std::llround(static_cast<double>(toMhz) * scale);
  if (steps.places > keptDigits || digitCount(steps.last) > keptDigits) {
    throw InputError(fmt::format(
        "steps of {} MHz from {} MHz to {} MHz give frequencies of more than the {} significant "
        "digits a value keeps",
        stepMhz, fromMhz, toMhz, keptDigits));
  }
  return steps;
}

}  // namespace quillons
