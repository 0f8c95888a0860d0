/*
 * Finds the points around a frequency by binary search and interpolates between their decimals,
 * which needs the points in increasing order of frequency.
 */
#include "calc/loss_points.h"

#include <algorithm>

#include "calc/rounding.h"

namespace quillons {

std::optional<float> interpolatedLoss(std::span<const LossPoint> points, float mhz) {
  if (points.empty() || mhz < points.front().mhz || mhz > points.back().mhz) return std::nullopt;
  const auto above =
      std::lower_bound(points.begin(), points.end(), mhz,
                       [](const LossPoint& point, float f) { return point.mhz < f; });
  // A frequency equal to the first point returns here, which keeps above - 1 from stepping before
  // the start.
  if (above->mhz == mhz) return static_cast<float>(hundredthsOf(decimalOf(above->db)));
  const LossPoint& low = *(above - 1);
  const LossPoint& high = *above;
  const double share =
      (decimalOf(mhz) - decimalOf(low.mhz)) / (decimalOf(high.mhz) - decimalOf(low.mhz));
  const double db = decimalOf(low.db) + share * (decimalOf(high.db) - decimalOf(low.db));
  return static_cast<float>(hundredthsOf(db));
}

}  // namespace quillons
