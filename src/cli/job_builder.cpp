/*
 * Checks a frequency, a length and optional connectors, then gathers them into a JobSpec. The
 * first rule broken throws, so a bad frequency is reported before a bad length, and both before a
 * connector.
 */
#include "cli/job_builder.h"

#include <fmt/format.h>

namespace quillons {

void checkFrequencyRange(float mhz) {
  if (mhz < 0.5f || mhz > 20000) {
    throw InputError(
        fmt::format("SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz (not {} MHz)", mhz));
  }
}

void checkConnectorFrequency(const Catalogue& catalogue, int connector, float mhz) {
  // The connector number is used directly as an index, without a bounds check, so it must be one
  // the catalogue holds.
  const ConnectorType& type = catalogue.connectors[static_cast<std::size_t>(connector)];
  if (mhz > type.maxFrequency) {
    throw InputError(fmt::format(
        "SELECTED FREQUENCY TOO HIGH FOR {}: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS {} MHz",
        type.name, type.maxFrequencyText));
  }
}

JobSpec checkedJob(const Catalogue& catalogue, const Frequency& frequency, const Length& length,
                   std::optional<std::pair<int, int>> connectors) {
  checkFrequencyRange(frequency.mhz);
  if (length.value <= 0) throw InputError("CABLE LENGTH MUST BE ABOVE 0");
  JobSpec job;
  job.frequencyMhz = frequency.mhz;
  job.frequencyText = frequency.typed;
  job.frequencyUnit = frequency.unit;
  if (connectors) {
    checkConnectorFrequency(catalogue, connectors->first, frequency.mhz);
    checkConnectorFrequency(catalogue, connectors->second, frequency.mhz);
    job.connector1 = connectors->first;
    job.connector2 = connectors->second;
  }
  job.lengthValue = length.value;
  job.lengthUnit = length.unit;
  // Comes last, when the frequency, connectors and length are already set in the job it is given.
  deriveGridAndClass(catalogue, job);
  return job;
}

}  // namespace quillons
