#pragma once

#include "calc/job.h"

namespace quillons {

inline constexpr double speedOfLightMetresPerSecond = 299792458;
inline constexpr double metresPerFoot = 0.3048;  // the international foot, exactly

// The time a signal takes along an assembly of this length (in its unit, as given) at this
// velocity factor, L / (V c), in seconds and unrounded, so that a chain's delays can be summed.
double delaySeconds(float lengthValue, LengthUnit unit, float velocityFactor);

// The delay and the electrical length at a frequency, each from the unrounded delay and rounded
// half up to the hundredth: the delay in ns, 360 f delay in degrees and f delay in wavelengths.
struct ElectricalLength {
  double delayNs = 0;
  double degrees = 0;
  double wavelengths = 0;
};
ElectricalLength electricalLength(double delaySeconds, float frequencyMhz);

}  // namespace quillons
