#include "calc/job_rules.h"

namespace quillons {

float megahertzOf(float typed, FrequencyUnit unit) {
  if (unit == FrequencyUnit::MHz) return typed;
  return static_cast<float>(static_cast<double>(typed) * 1000);
}

bool frequencyInRange(float frequencyMhz) {
  return frequencyMhz >= lowestFrequencyMhz && frequencyMhz <= highestFrequencyMhz;
}

bool connectorCarries(const ConnectorType& connector, float frequencyMhz) {
  return frequencyMhz <= connector.maxFrequency;
}

bool lengthAccepted(float lengthValue) {
  return lengthValue > 0;
}

CableRange cablesOf(CalcMode mode) {
  return mode == CalcMode::InsertionLossMode ? CableRange{1, 13} : CableRange{1, 25};
}

CableRange cablesShown(CalcMode mode, ResultsPage page) {
  if (mode == CalcMode::InsertionLossMode) return cablesOf(mode);
  return page == ResultsPage::First ? CableRange{1, 16} : CableRange{17, 25};
}

CableGroup groupOf(int cable) {
  if (cable >= 22) return CableGroup::SeventyFiveOhm;
  if (cable >= 17) return CableGroup::HighTemperature;
  return CableGroup::Standard;
}

bool startsGroup(int cable) {
  return cable == 17 || cable == 22;
}

}  // namespace quillons
