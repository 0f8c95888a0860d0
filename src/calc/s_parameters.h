#pragma once

namespace quillons {

// An assembly as a two-port network at one frequency, in the simplest model its figures allow:
// the wave through it is attenuated by the loss and delayed by the delay, the same both ways, and
// each end reflects as its connector's VSWR says, with no phase of its own known. These are the
// numbers of a Touchstone file and of every other face that wants S-parameters.

// |S21| of a loss in dB: 10^(-L / 20).
double transmissionMagnitude(double lossDb);

// The phase of S21 in degrees after a delay at a frequency in hertz: -360 f delay, wrapped into
// (-180, 180]. The whole cycles are dropped before the degrees are taken, so that a long run at a
// high frequency keeps its fraction of a cycle.
double transmissionPhaseDegrees(double delaySeconds, double frequencyHertz);

// |Gamma| of one end from the VSWR the insertion loss used there: (VSWR - 1) / (VSWR + 1).
double endReflectionMagnitude(double vswr);

// One frequency of the two-port, magnitudes and degrees; S12 = S21, and S11 and S22 have phase 0.
struct TwoPortPoint {
  double s11 = 0;
  double s21 = 0;
  double s21Degrees = 0;
  double s22 = 0;
};
// Without connectors the ends are taken as matched: pass a VSWR of 1.
TwoPortPoint twoPortPoint(double lossDb, double delaySeconds, double frequencyHertz, double vswr1,
                          double vswr2);

}  // namespace quillons
