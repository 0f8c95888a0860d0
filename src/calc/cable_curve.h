#pragma once

#include <span>
#include <string_view>

#include "catalogue/catalogue.h"

namespace quillons {

// A cable as the attenuation and insertion-loss steps read it. The built-in cables and the user's
// own go through the same steps, each with its own points.
struct CableCurve {
  // Point 0 is the origin, 0 MHz and 0 dB; the points after it strictly increase in frequency.
  std::span<const float> frequencies;  // MHz
  std::span<const float> values;       // dB per 100 ft at each point
  float maxFrequency = 0;              // MHz; the highest job frequency that gets results
  // The connector table of the cable's ends, or nothing: then there is no insertion loss.
  const VswrGroup* vswrGroup = nullptr;
  // MHz: the highest frequency the table covers, the rating of the cable it was measured on.
  float vswrLimit = 0;
};

// The first point at or above the frequency (1 or more); the last point for a frequency above it.
int upperPoint(const CableCurve& curve, float frequencyMhz);

// Shown in place of the numbers of an insertion loss for which the catalogue has no connector data;
// as long as the availability messages.
inline constexpr std::string_view noConnectorDataMessage =
    "NO CONNECTOR DATA FOR THIS CABLE                      ";

}  // namespace quillons
