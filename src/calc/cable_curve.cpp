/*
 * Finds by binary search the point that closes the segment a frequency lies on.
 */
#include "calc/cable_curve.h"

#include <algorithm>

namespace quillons {

int upperPoint(const CableCurve& curve, float frequencyMhz) {
  // Without the origin, the point before the result always exists.
  const auto points = curve.frequencies.subspan(1);
  const auto found = std::lower_bound(points.begin(), points.end(), frequencyMhz);
  if (found == points.end()) return static_cast<int>(points.size());
  return static_cast<int>(found - points.begin()) + 1;
}

}  // namespace quillons
