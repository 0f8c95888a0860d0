/*
 * Supplies the unit texts and keeps a job's derived fields in step with its frequency and length.
 * A change stores the new value first, then deriveGridAndClass searches the catalogue again for
 * the grid bracket and the length class.
 */
#include "calc/job.h"

namespace quillons {

std::string_view unitText(FrequencyUnit unit) {
  return unit == FrequencyUnit::GHz ? " GHz" : " MHz";
}
std::string_view shortUnitText(LengthUnit unit) {
  return unit == LengthUnit::Metres ? "m" : "Ft";
}
std::string_view lengthUnitName(LengthUnit unit) {
  return unit == LengthUnit::Metres ? "m" : "ft";
}
std::string_view longUnitText(LengthUnit unit) {
  return unit == LengthUnit::Metres ? "Meters" : "Feet";
}
float feetPerUnit(LengthUnit unit) {
  return unit == LengthUnit::Metres ? 3.281f : 1.0f;
}

int gridUpper(const CableCatalogue& cables, float frequencyMhz) {
  // Starting at 1 keeps gridUpper - 1 at 0 or more.
  for (int k = 1; k <= CableCatalogue::referenceCount; ++k) {
    if (cables.referenceFrequency(k) >= frequencyMhz) return k;
  }
  return CableCatalogue::referenceCount;  // not reached: job entry keeps frequencies in the grid
}

std::string frequencyWithUnit(const JobSpec& job) {
  return job.frequencyText + std::string(unitText(job.frequencyUnit));
}

void deriveGridAndClass(const Catalogue& catalogue, JobSpec& job) {
  job.gridUpper = gridUpper(catalogue.cables, job.frequencyMhz);
  job.gridLower = job.gridUpper - 1;
  job.lengthClass = lengthClass(catalogue, job.lengthValue, job.lengthUnit);
}

void changeFrequency(const Catalogue& catalogue, JobSpec& job, float frequencyMhz) {
  // Only the number changes here; frequencyText and frequencyUnit keep their content.
  job.frequencyMhz = frequencyMhz;
  deriveGridAndClass(catalogue, job);
}

void changeLength(const Catalogue& catalogue, JobSpec& job, float lengthValue, LengthUnit unit) {
  job.lengthValue = lengthValue;
  job.lengthUnit = unit;
  deriveGridAndClass(catalogue, job);
}

int lengthClass(const Catalogue& catalogue, float lengthValue, LengthUnit unit) {
  // Multiplied in double and rounded once to float: 10 m becomes 32.81 ft.
  const float feet = static_cast<float>(static_cast<double>(lengthValue) * feetPerUnit(unit));
  int found = 1;
  for (int k = 1; k <= Catalogue::lengthClassCount; ++k) {
    // Stopping at the first bound above the length relies on bounds that rise with k. A length
    // below every bound still gets class 1.
    if (catalogue.lengthClasses[static_cast<std::size_t>(k)].fromFeet > feet) break;
    found = k;
  }
  return found;
}

}  // namespace quillons
