#pragma once

#include <optional>
#include <utility>

#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "cli/inputs.h"

namespace quillons {

// The job as the entry screen would accept it, with its grid bracket and length class. A value
// the entry screen would refuse raises InputError in the words of its box where it has one.
JobSpec checkedJob(const Catalogue& catalogue, const Frequency& frequency, const Length& length,
                   std::optional<std::pair<int, int>> connectors);

// The entry screen's range rule: 0.5 to 20000 MHz.
void checkFrequencyRange(float mhz);
// The entry screen's connector rule: refused when the frequency is above the connector's maximum.
void checkConnectorFrequency(const Catalogue& catalogue, int connector, float mhz);

}  // namespace quillons
