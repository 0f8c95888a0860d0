/*
 * Turns a length into an unrounded travel time, and that time into figures rounded only on return.
 */
#include "calc/phase.h"

#include "calc/rounding.h"

namespace quillons {

double delaySeconds(float lengthValue, LengthUnit unit, float velocityFactor) {
  const double length = decimalOf(lengthValue);
  const double metres = unit == LengthUnit::Metres ? length : length * metresPerFoot;
  return metres / (decimalOf(velocityFactor) * speedOfLightMetresPerSecond);
}

ElectricalLength electricalLength(double delaySeconds, float frequencyMhz) {
  // Hertz times seconds counts cycles: 2400 MHz over 119.61 ns is about 287.
  const double wavelengths = decimalOf(frequencyMhz) * 1e6 * delaySeconds;
  return {hundredthsOf(delaySeconds * 1e9), hundredthsOf(360 * wavelengths),
          hundredthsOf(wavelengths)};
}

}  // namespace quillons
