#pragma once

#include <string_view>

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
// A length must be above 0, as every face says it of one that is not.
bool lengthAccepted(float lengthValue);
inline constexpr std::string_view lengthNotAccepted = "CABLE LENGTH MUST BE ABOVE 0";

// The first or second page of the attenuation results; insertion loss has one page.
enum class ResultsPage { First, Second };

// A run of cables by number, both ends included.
struct CableRange {
  int first;
  int last;
};
// Insertion loss covers the built-in cables with VSWR data, which have one VSWR group each (1-13);
// attenuation every built-in cable (1-25).
inline constexpr CableRange insertionLossCables{1, Catalogue::vswrGroupCount};
inline constexpr CableRange attenuationCables{1, CableCatalogue::cableCount};
// The groups of the catalogue: the high-temperature cables start at 17, the 75-ohm cables at 22.
inline constexpr int firstHighTemperatureCable = 17;
inline constexpr int firstSeventyFiveOhmCable = 22;

// Every cable a mode computes.
CableRange cablesOf(CalcMode mode);
// The cables a results page lists: all of insertion loss on one page; in attenuation mode the
// standard cables on the first page (1-16), the high-temperature and 75-ohm ones on the second.
CableRange cablesShown(CalcMode mode, ResultsPage page);

// A table of all cables leaves an empty row before each group.
enum class CableGroup { Standard, HighTemperature, SeventyFiveOhm };
CableGroup groupOf(int cable);
bool startsGroup(int cable);

}  // namespace quillons
