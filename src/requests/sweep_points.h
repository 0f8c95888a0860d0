#pragma once

#include <cstddef>

namespace quillons {

// Point index of count frequencies from fromMhz to toMhz, evenly spaced or (logarithmic) by equal
// ratios: the first is fromMhz (a single point is fromMhz alone), the last toMhz, and those between
// keep the 7 significant digits that every output writes, so that a row computed at a point is
// the row of the frequency written. The sweeps, the plots and the page's chart take their points
// from here.
float sweepPoint(float fromMhz, float toMhz, std::size_t index, std::size_t count,
                 bool logarithmic);

// The float nearest the decimal of mhz rounded to 7 significant digits.
float keptDigitsFrequency(double mhz);

}  // namespace quillons
