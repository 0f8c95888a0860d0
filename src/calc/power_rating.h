#pragma once

#include <optional>
#include <span>

#include "catalogue/user_catalogue.h"

namespace quillons {

// A power fed into a cable held against its rating at the frequency.
enum class RatingState {
  Within,      // at or below the rating
  Over,        // above it: a warning, never a refusal
  NotCovered,  // the frequency lies outside the rating's points, which are never extrapolated
};

struct RatingCheck {
  RatingState state = RatingState::NotCovered;
  std::optional<double> ratedWatts;  // the rating at the frequency, to the hundredth, if covered
};

// The rating at a frequency, linear in frequency between the two points around it (a point's own
// watts at a point), rounded half up to the hundredth; nothing outside the first and last point.
std::optional<double> ratedWattsAt(std::span<const PowerRatingPoint> rating, float frequencyMhz);

// The power in against the rating as shown: over when it is above the shown rating.
RatingCheck checkRating(std::span<const PowerRatingPoint> rating, float frequencyMhz,
                        double wattsIn);

}  // namespace quillons
