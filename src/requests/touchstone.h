#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/cable_set.h"
#include "requests/sweep.h"

namespace quillons {

// Where a Touchstone file's velocity factor came from: the cable's own (a user cable's file) or
// --velocity-factor for a cable that has none.
struct VelocityFactorChoice {
  float factor = 0;
  bool cablesOwn = false;
};

// The cable's own velocity factor, else the one given; refuses a cable with neither.
VelocityFactorChoice touchstoneVelocityFactor(const CableSet& cables, int cable, CalcMode mode,
                                              std::optional<float> given);

// What the comment lines at the top of the file say besides the job.
struct TouchstoneStamp {
  std::string_view version;  // the tool's
  std::string date;          // as the file shows it, e.g. 2026-12-21T12:00:00Z
};

// The reference impedance of a cable's file: 75 ohms for the built-in 75-ohm cables, 50 for the
// rest (a user cable is taken as a 50-ohm one).
int referenceOhms(const CableSet& cables, int cable);

// A two-port Touchstone 1.1 file (# Hz S MA R 50) of the one cable of the selection at every
// frequency, written as it is computed. The plan is the sweep's, checked as a correction table's:
// the cable has a value at every frequency. Each line is "Hz |S11| 0 |S21| deg |S12| deg |S22| 0"
// from the numbers of calc/s_parameters.h: S21 = S12 from the shown insertion loss (the total
// attenuation without connectors) and the delay, S11 and S22 from each end's VSWR.
void writeTouchstone(std::ostream& out, const CableSet& cables, const Selection& selection,
                     const SweepPlan& plan, const FrequencyList& frequencies,
                     VelocityFactorChoice velocity, const TouchstoneStamp& stamp);

}  // namespace quillons
