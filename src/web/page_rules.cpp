/*
 * Gathers limits and cable ranges from the constants of other headers into one JSON object and
 * returns it as text. The groups alone are computed, by walking the attenuation cables in number
 * order and joining neighbours that share a name. Nothing is kept between calls.
 */
#include "web/page_rules.h"

#include <nlohmann/json.hpp>

#include "base/input_limits.h"
#include "base/version.h"
#include "calc/job_rules.h"
#include "requests/inputs.h"
#include "requests/table_output.h"
#include "web/page_model.h"

namespace quillons {

std::string pageRulesJson() {
  using Json = nlohmann::ordered_json;
  const auto range = [](CableRange cables) {
    return Json{{"first", cables.first}, {"last", cables.last}};
  };
  // The runs of the attenuation table's rows that carry a group's name, for the legend and the
  // chart's first picks.
  Json groups = Json::array();
  for (int cable = attenuationCables.first; cable <= attenuationCables.last; ++cable) {
    const std::string_view name = groupName(CalcMode::AttenuationMode, cable);
    if (name.empty()) continue;
    // The empty check must come first, since back() needs an element. With cables 3 and 4 named A
    // and 5 named B, A opens as [3,3], grows to [3,4], and B opens as [5,5]. A nameless row adds
    // no entry and does not close the run before it.
    if (groups.empty() || groups.back()["name"].get<std::string>() != name)
      groups.push_back({{"name", name}, {"cables", Json::array({cable, cable})}});
    groups.back()["cables"][1] = cable;
  }
  // The high-temperature range stops one below the first 75-ohm cable, so the two ranges meet
  // without overlapping.
  return Json{
      {"version", programVersion},
      {"frequencyMhz",
       Json::array({jsonNumber(lowestFrequencyMhz), jsonNumber(highestFrequencyMhz)})},
      {"connectors", Catalogue::connectorCount},
      {"longestLength",
       {{lengthUnitName(LengthUnit::Feet), jsonNumber(longestLength(LengthUnit::Feet))},
        {lengthUnitName(LengthUnit::Metres), jsonNumber(longestLength(LengthUnit::Metres))}}},
      {"mostSweepPoints", mostSweepPoints},
      {"keptDigits", keptDigits},
      {"largestLossDb", jsonNumber(largestExactResult)},
      {"loadSwr", Json::array({jsonNumber(lowestLoadSwr), jsonNumber(highestLoadSwr)})},
      {"velocityFactor",
       Json::array({jsonNumber(lowestVelocityFactor), jsonNumber(highestVelocityFactor)})},
      {"cables",
       {{"insertion-loss", range(insertionLossCables)},
        {"attenuation", range(attenuationCables)},
        {"high-temperature", range({firstHighTemperatureCable, firstSeventyFiveOhmCable - 1})},
        {"75-ohm", range({firstSeventyFiveOhmCable, attenuationCables.last})}}},
      {"groups", groups}}
      .dump();
}

}  // namespace quillons
