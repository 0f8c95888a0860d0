#pragma once

#include <optional>
#include <span>

namespace quillons {

// A fixed loss that changes with frequency (an arrester, a filter) given at points of its own.
struct LossPoint {
  float mhz = 0;  // strictly increasing from one point to the next
  float db = 0;
};

// The loss at a frequency, interpolated linearly in frequency between the two points around it
// from the decimals given (0.4 is 0.4, not its float), and rounded half up to the hundredth as
// every shown value is; nothing outside the first and last point, where no one has said what the
// loss is.
std::optional<float> interpolatedLoss(std::span<const LossPoint> points, float mhz);

}  // namespace quillons
