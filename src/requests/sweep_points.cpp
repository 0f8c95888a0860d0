#include "requests/sweep_points.h"

#include <algorithm>
#include <cmath>

#include "requests/inputs.h"

namespace quillons {
namespace {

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

float sweepPoint(float fromMhz, float toMhz, std::size_t index, std::size_t count,
                 bool logarithmic) {
  if (index == 0) return fromMhz;
  if (index == count - 1) return toMhz;
  const double from = fromMhz, to = toMhz;
  const double share = static_cast<double>(index) / static_cast<double>(count - 1);
  return keptDigitsFrequency(logarithmic ? from * std::pow(to / from, share)
                                         : from + (to - from) * share);
}

}  // namespace quillons
