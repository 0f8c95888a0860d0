#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "requests/inputs.h"

namespace quillons {

// The job as the entry screen would accept it, with its grid bracket and length class. A value
// the entry screen would refuse raises InputError in the words of its box where it has one.
JobSpec checkedJob(const Catalogue& catalogue, const Frequency& frequency, const Length& length,
                   std::optional<std::pair<int, int>> connectors);

// The refusal of a frequency outside 0.5 to 20000 MHz, naming the frequency given.
std::string frequencyRangeRefusal(std::string_view given);
// The entry screen's range rule: 0.5 to 20000 MHz.
void checkFrequencyRange(float mhz);
// The entry screen's connector rule: refused when the frequency is above the connector's maximum.
void checkConnectorFrequency(const Catalogue& catalogue, int connector, float mhz);
// Above 0 (the entry screen's rule) and at most longestLength.
void checkLength(const Length& length);

// Why a built-in cable beyond insertionLossCables has no insertion loss.
std::string noVswrDataRefusal(int cable);

}  // namespace quillons
