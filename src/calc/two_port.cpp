/*
 * Builds the complex S-parameters of one frequency point, using a single transmission value for
 * both directions.
 */
#include "calc/two_port.h"

#include <cmath>
#include <numbers>

#include "calc/mismatch.h"

namespace quillons {

double reflectionMagnitude(double vswr) {
  return vswr > 1 ? reflectionOfSwr(vswr) : 0;
}

TwoPortPoint assemblyTwoPort(double frequencyMhz, double insertionLossDb, double delaySeconds,
                             double vswr1, double vswr2) {
  const double magnitude = std::pow(10.0, -insertionLossDb / 20);
  // Megahertz times 1e6 times seconds is cycles: 100 MHz over 2.5 ns is 0.25, so -pi/2. The angle
  // needs no wrapping, as std::polar is periodic in it.
  const double radians = -2 * std::numbers::pi * frequencyMhz * 1e6 * delaySeconds;
  const std::complex<double> through = std::polar(magnitude, radians);
  return {reflectionMagnitude(vswr1), through, through, reflectionMagnitude(vswr2)};
}

}  // namespace quillons
