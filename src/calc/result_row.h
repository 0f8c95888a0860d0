#pragma once

#include <string>
#include <string_view>

namespace quillons {

// NoConnectorData: an insertion loss asked of a cable without a connector table, which the
// screens never ask: a user's cable without a VSWR group, or a built-in cable after 13.
enum class RowStatus { Values, FrequencyTooHigh, ConnectorNotAvailable, NoConnectorData };

// One cable's result for a job, as the screens and the report show it.
struct ResultRow {
  int cableNumber = 0;
  // The premium name in insertion-loss mode, the standard name in attenuation mode; like the
  // message it refers to text that outlasts every row.
  std::string_view name;
  RowStatus status = RowStatus::Values;
  // Shown instead of the numbers, empty for Values: a fixed text or one of the catalogue's
  // messages, both of which outlast every row.
  std::string_view message;
  float attenuationPer100 = 0;  // dB per 100 ft, or per 100 m for a metric length; rounded
  float totalAttenuation = 0;   // dB; rounded
  float reflectiveLoss = 0;     // dB; unrounded, 0 in attenuation mode
  float connectorLoss = 0;      // dB; unrounded, 0 in attenuation mode
  int unavailableCode = 0;      // 1 end 1, 2 end 2, 3 both ends without a VSWR value
  float insertionLoss = 0;      // dB; rounded
  float efficiency = 0;         // percent; rounded

  // The four shown values in whole hundredths (9.64 is 964), as shownHundredths gives them: what
  // the tool's outputs write without formatting a float. Set with the values by the calculation.
  struct Hundredths {
    long long attenuationPer100 = 0, totalAttenuation = 0, insertionLoss = 0, efficiency = 0;
  };
  Hundredths hundredths;
};

// The one rounding rule of every shown value: floor(x * 100 + 0.5) / 100, stored as a float.
float roundHundredths(float x);

// Hundredths held as whole numbers only up to this value: beyond it a float is a whole number
// with more hundredths than a long long holds, and is written from the float itself.
inline constexpr float largestHundredthsValue = 1e15f;
inline constexpr long long largestHundredths = 100'000'000'000'000'000;

// A shown value times 100, rounded to the nearest whole; beyond largestHundredthsValue the
// largest or smallest long long, which says that the float is to be written.
long long shownHundredths(float value);

}  // namespace quillons
