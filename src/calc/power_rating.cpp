/*
 * Finds the rated power at a frequency by interpolating between points, then judges a power fed in
 * against that rounded figure. The points must ascend in frequency, since both the range check and
 * the binary search rely on it.
 */
#include "calc/power_rating.h"

#include <algorithm>

#include "calc/rounding.h"

namespace quillons {

std::optional<double> ratedWattsAt(std::span<const PowerRatingPoint> rating, float frequencyMhz) {
  // Past this check the search cannot run off the end, so upper can be dereferenced.
  if (rating.empty() || frequencyMhz < rating.front().mhz || frequencyMhz > rating.back().mhz)
    return std::nullopt;
  const auto upper =
      std::lower_bound(rating.begin(), rating.end(), frequencyMhz,
                       [](const PowerRatingPoint& point, float mhz) { return point.mhz < mhz; });
  // An exact hit returns here, the first point included, so upper - 1 below exists.
  if (upper->mhz == frequencyMhz) return hundredthsOf(decimalOf(upper->watts));
  const PowerRatingPoint& low = *(upper - 1);
  const double lowMhz = decimalOf(low.mhz), lowWatts = decimalOf(low.watts);
  return hundredthsOf(lowWatts + (decimalOf(upper->watts) - lowWatts) *
                                     (decimalOf(frequencyMhz) - lowMhz) /
                                     (decimalOf(upper->mhz) - lowMhz));
}

RatingCheck checkRating(std::span<const PowerRatingPoint> rating, float frequencyMhz,
                        double wattsIn) {
  const std::optional<double> rated = ratedWattsAt(rating, frequencyMhz);
  if (!rated) return {};
  return {wattsIn > *rated ? RatingState::Over : RatingState::Within, rated};
}

}  // namespace quillons
