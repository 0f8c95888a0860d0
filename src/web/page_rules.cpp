#include "web/page_rules.h"

#include <nlohmann/json.hpp>

#include "base/input_limits.h"
#include "base/version.h"
#include "calc/job_rules.h"
#include "requests/inputs.h"
#include "requests/table_output.h"

namespace quillons {

std::string jobRulesJson() {
  using Json = nlohmann::ordered_json;
  const auto range = [](CableRange cables) {
    return Json{{"first", cables.first}, {"last", cables.last}};
  };
  return Json{
      {"version", programVersion},
      {"frequencyMhz",
       {{"lowest", jsonNumber(lowestFrequencyMhz)}, {"highest", jsonNumber(highestFrequencyMhz)}}},
      {"longestLength",
       {{lengthUnitName(LengthUnit::Feet), jsonNumber(longestLength(LengthUnit::Feet))},
        {lengthUnitName(LengthUnit::Metres), jsonNumber(longestLength(LengthUnit::Metres))}}},
      {"mostSweepPoints", mostSweepPoints},
      {"cables",
       {{"insertion-loss", range(insertionLossCables)},
        {"attenuation", range(attenuationCables)},
        {"high-temperature", range({firstHighTemperatureCable, firstSeventyFiveOhmCable - 1})},
        {"75-ohm", range({firstSeventyFiveOhmCable, attenuationCables.last})}}}}
      .dump();
}

}  // namespace quillons
