#include "requests/sweep_steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "requests/fixed_decimal.h"
#include "requests/inputs.h"

namespace quillons {
namespace {

// The decimals of a float's shortest form: 0.25 has 2, 2400 none.
int decimalPlaces(float value) {
  char text[64];
  const std::string_view shortest(
      text, static_cast<std::size_t>(shortestFixed(text, text + sizeof text, value) - text));
  const auto point = shortest.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(shortest.size() - point - 1);
}

int digitCount(long long units) {
  int digits = 0;
  for (; units > 0; units /= 10) ++digits;
  return digits;
}

}  // namespace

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
