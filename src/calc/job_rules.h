#pragma once

#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"

namespace quillons {

// The rules a job must meet, the same for the entry screen, the tool and the page.
inline constexpr float lowestFrequencyMhz = 0.5f;
inline constexpr float highestFrequencyMhz = 20000;

// A frequency as typed in its unit, in megahertz: gigahertz times 1000, computed in double and
// stored in a float like every value.
float megahertzOf(float typed, FrequencyUnit unit);
// 0.5 to 20000 MHz, both included.
bool frequencyInRange(float frequencyMhz);
// A connector is refused above the frequency limit its table gives.
bool connectorCarries(const ConnectorType& connector, float frequencyMhz);
// A length must be above 0.
bool lengthAccepted(float lengthValue);

// The first or second page of the attenuation results; insertion loss has one page.
enum class ResultsPage { First, Second };

// A run of cables by number, both ends included.
struct CableRange {
  int first;
  int last;
};
// Every cable a mode computes: 1-13 for insertion loss (the cables with VSWR data), 1-25 for
// attenuation.
CableRange cablesOf(CalcMode mode);
// The cables a results page lists: 1-13 in insertion-loss mode, 1-16 or 17-25 in attenuation mode.
CableRange cablesShown(CalcMode mode, ResultsPage page);

// The groups of the catalogue: the high-temperature cables start at 17, the 75-ohm cables at 22.
// A table of all cables leaves an empty row before each group.
enum class CableGroup { Standard, HighTemperature, SeventyFiveOhm };
CableGroup groupOf(int cable);
bool startsGroup(int cable);

}  // namespace quillons
