#include "calc/two_port.h"

#include <cmath>
#include <numbers>

namespace quillons {

double propagationDelaySeconds(float lengthValue, LengthUnit unit, double velocityFactor) {
  const double metres = static_cast<double>(lengthValue) * feetPerUnit(unit) /
                        static_cast<double>(feetPerUnit(LengthUnit::Metres));
  return metres / (velocityFactor * lightMetresPerSecond);
}

double reflectionMagnitude(double vswr) {
  if (!(vswr > 1)) return 0;
  return (vswr - 1) / (vswr + 1);
}

TwoPortPoint assemblyTwoPort(double frequencyMhz, double insertionLossDb, double delaySeconds,
                             double vswr1, double vswr2) {
  const double magnitude = std::pow(10.0, -insertionLossDb / 20);
  const double radians = -2 * std::numbers::pi * frequencyMhz * 1e6 * delaySeconds;
  const std::complex<double> through = std::polar(magnitude, radians);
  return {reflectionMagnitude(vswr1), through, through, reflectionMagnitude(vswr2)};
}

}  // namespace quillons
