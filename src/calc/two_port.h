#pragma once

#include <complex>

namespace quillons {

// An assembly as a matched two-port at one frequency: what a network of its S-parameters needs.
// S21 = S12 carries the insertion loss and the delay of the line, S11 and S22 the reflection of
// the connector at each end (none without connectors).
struct TwoPortPoint {
  std::complex<double> s11, s21, s12, s22;
};

// |G| of an end's VSWR, as the load's mismatch reads an SWR; 0 for a VSWR of 1 or less (a matched
// end).
double reflectionMagnitude(double vswr);

// |S21| = 10^(-insertionLossDb / 20) at the phase -360 f delay degrees, the delay as phase.h gives
// it; S11 and S22 real, from the VSWR of end 1 and end 2 (1 for a matched end).
TwoPortPoint assemblyTwoPort(double frequencyMhz, double insertionLossDb, double delaySeconds,
                             double vswr1, double vswr2);

}  // namespace quillons
