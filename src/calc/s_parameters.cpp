/*
 * Turns a loss, a delay and two end VSWRs into the real-valued figures of one frequency point;
 * each figure comes from its own inputs alone.
 */
#include "calc/s_parameters.h"

#include <cmath>

#include "calc/mismatch.h"

namespace quillons {

double transmissionMagnitude(double lossDb) {
  return std::pow(10.0, -lossDb / 20);
}

double transmissionPhaseDegrees(double delaySeconds, double frequencyHertz) {
  const double cycles = frequencyHertz * delaySeconds;
  const double lag = 360 * (cycles - std::floor(cycles));  // 0 to below 360
  // Exactly 180 takes the second branch and gives 180, not -180; a lag of 270 gives 90.
  return lag < 180 ? -lag : 360 - lag;
}

double endReflectionMagnitude(double vswr) {
  return reflectionOfSwr(vswr);
}

TwoPortPoint twoPortPoint(double lossDb, double delaySeconds, double frequencyHertz, double vswr1,
                          double vswr2) {
  return {endReflectionMagnitude(vswr1), transmissionMagnitude(lossDb),
          transmissionPhaseDegrees(delaySeconds, frequencyHertz), endReflectionMagnitude(vswr2)};
}

}  // namespace quillons
