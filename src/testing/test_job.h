#pragma once

#include "calc/job.h"
#include "catalogue/catalogue.h"

namespace quillons {

// A job in megahertz and the given length unit, as the entry screen would fill it: its frequency
// text the number's shortest form, with its grid bracket and length class.
JobSpec makeJob(const Catalogue& catalogue, float frequencyMhz, float lengthValue,
                LengthUnit unit = LengthUnit::Feet, int connector1 = 1, int connector2 = 1);

}  // namespace quillons
