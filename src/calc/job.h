#pragma once

#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace quillons {

enum class FrequencyUnit { MHz, GHz };
enum class LengthUnit { Feet, Metres };

std::string_view unitText(FrequencyUnit unit);     // " MHz" or " GHz", written after the typed text
std::string_view shortUnitText(LengthUnit unit);   // "Ft" or "m"
std::string_view lengthUnitName(LengthUnit unit);  // "ft" or "m", as the tool and files write it
std::string_view longUnitText(LengthUnit unit);    // "Feet" or "Meters"
float feetPerUnit(LengthUnit unit);                // 1 or 3.281

// One cable assembly as the user described it, with what follows from it.
struct JobSpec {
  float frequencyMhz = 0;     // 0.5 to 20000
  std::string frequencyText;  // as typed, without the G that chose GHz
  FrequencyUnit frequencyUnit = FrequencyUnit::MHz;
  int connector1 = 1;  // 1-7; asked in insertion-loss mode only
  int connector2 = 1;
  float lengthValue = 0;  // as typed, in lengthUnit, above 0
  LengthUnit lengthUnit = LengthUnit::Feet;
  int gridUpper = 1;  // the first reference frequency at or above frequencyMhz
  int gridLower = 0;  // gridUpper - 1
  int lengthClass = 1;
};

// Sets the grid bracket and the length class that follow from the job's frequency and length.
// Every change of either goes through here, or through the two below, which call it.
void deriveGridAndClass(const Catalogue& catalogue, JobSpec& job);
void changeFrequency(const Catalogue& catalogue, JobSpec& job, float frequencyMhz);
void changeLength(const Catalogue& catalogue, JobSpec& job, float lengthValue, LengthUnit unit);

// The frequency as every screen and the report echo it: the typed text and " MHz" or " GHz".
std::string frequencyWithUnit(const JobSpec& job);

// The index 1-34 of the first reference frequency at or above the frequency (0.5 to 20000 MHz).
int gridUpper(const CableCatalogue& cables, float frequencyMhz);
// The last length class whose lower bound is at or below the length in feet.
int lengthClass(const Catalogue& catalogue, float lengthValue, LengthUnit unit);

}  // namespace quillons
