#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/cable_set.h"
#include "calc/s_parameters.h"

namespace quillons {

// One cable assembly as a two-port at each frequency the caller gives: the insertion loss the
// tables show (with connectors the insertion-loss mode's, without them the attenuation mode's),
// the delay of its length at the velocity factor, and the VSWR of each connector. The velocity
// factor is the cable's own where it has one, as in the tool's rows, else the one asked for in the
// words of --velocity-factor.
struct NetworkRequest {
  std::string cable, length;
  std::optional<std::string> connectors;
  std::optional<std::string> velocityFactor;
  std::vector<double> frequenciesMhz;
};

struct NetworkPoints {
  std::vector<float> frequenciesMhz;  // as the tool keeps them, 7 significant digits
  std::vector<TwoPortPoint> points;
};

// Refuses with InputError in the tool's words, or a frequency where the cable has no value.
NetworkPoints networkPoints(const CableSet& cables, const NetworkRequest& request);

}  // namespace quillons
