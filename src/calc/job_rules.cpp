/*
 * Stateless checks and look-ups: some judge a typed value against its limits, the others map a
 * mode, page or cable number to a run or group of cables.
 */
#include "calc/job_rules.h"

namespace quillons {

float megahertzOf(float typed, FrequencyUnit unit) {
  if (unit == FrequencyUnit::MHz) return typed;
  return static_cast<float>(static_cast<double>(typed) * 1000);
}

bool frequencyInRange(float frequencyMhz) {
  // NaN fails both comparisons, so it is refused too.
  return frequencyMhz >= lowestFrequencyMhz && frequencyMhz <= highestFrequencyMhz;
}

bool connectorCarries(const ConnectorType& connector, float frequencyMhz) {
  return frequencyMhz <= connector.maxFrequency;
}

bool lengthAccepted(float lengthValue) {
  return lengthValue > 0;
}

CableRange cablesOf(CalcMode mode) {
  return mode == CalcMode::InsertionLossMode ? insertionLossCables : attenuationCables;
}

CableRange cablesShown(CalcMode mode, ResultsPage page) {
  if (mode == CalcMode::InsertionLossMode) return cablesOf(mode);
  // Ending at 17 - 1 = 16 lets the second page go on at 17 without gap or overlap.
  if (page == ResultsPage::First) return {attenuationCables.first, firstHighTemperatureCable - 1};
  return {firstHighTemperatureCable, attenuationCables.last};
}

CableGroup groupOf(int cable) {
  // The higher bound must come first: cable 23 is also above 17.
  if (cable >= firstSeventyFiveOhmCable) return CableGroup::SeventyFiveOhm;
  if (cable >= firstHighTemperatureCable) return CableGroup::HighTemperature;
  return CableGroup::Standard;
}

bool startsGroup(int cable) {
  return cable == firstHighTemperatureCable || cable == firstSeventyFiveOhmCable;
}

}  // namespace quillons
