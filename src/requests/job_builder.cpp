/*
 * Applies the job's rules to values already parsed and assembles the JobSpec. The first rule
 * broken throws InputError, so a caller gets either a fully checked job or one refusal.
 */
#include "requests/job_builder.h"

#include <fmt/format.h>

#include "calc/job_rules.h"

namespace quillons {

std::string frequencyRangeRefusal(std::string_view given) {
  return fmt::format("SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz (not {})", given);
}

void checkFrequencyRange(float mhz) {
  // The text typed is not known here, so the refusal quotes the converted value in megahertz.
  if (!frequencyInRange(mhz)) throw InputError(frequencyRangeRefusal(fmt::format("{} MHz", mhz)));
}

void checkConnectorFrequency(const Catalogue& catalogue, int connector, float mhz) {
  // The connector number is itself the index, with no 1 subtracted, so it must be one that
  // parseConnector can return.
  const ConnectorType& type = catalogue.connectors[static_cast<std::size_t>(connector)];
  // The limit that decides, not the catalogue's rating text: TNC is refused above 12000 MHz
  // although the catalogue rates it "12,200".
  if (!connectorCarries(type, mhz)) {
    throw InputError(fmt::format(
        "SELECTED FREQUENCY TOO HIGH FOR {}: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS {} MHz",
        type.name, type.maxFrequency));
  }
}

void checkLength(const Length& length) {
  // A length of 0, which parseLength lets through, is refused here.
  if (!lengthAccepted(length.value)) throw InputError(std::string(lengthNotAccepted));
  if (length.value > longestLength(length.unit)) {
    throw InputError(fmt::format("a length must be at most {} {}", longestLength(length.unit),
                                 lengthUnitName(length.unit)));
  }
}

std::string noVswrDataRefusal(int cable) {
  return fmt::format("cable {} has no VSWR data: insertion loss covers cables {} to {}", cable,
                     insertionLossCables.first, insertionLossCables.last);
}

JobSpec checkedJob(const Catalogue& catalogue, const Frequency& frequency, const Length& length,
                   std::optional<std::pair<int, int>> connectors) {
  checkFrequencyRange(frequency.mhz);
  checkLength(length);
  JobSpec job;
  job.frequencyMhz = frequency.mhz;
  job.frequencyText = frequency.typed;
  job.frequencyUnit = frequency.unit;
  // Without connectors the job keeps its default connector fields and no connector limit applies.
  if (connectors) {
    checkConnectorFrequency(catalogue, connectors->first, frequency.mhz);
    checkConnectorFrequency(catalogue, connectors->second, frequency.mhz);
    job.connector1 = connectors->first;
    job.connector2 = connectors->second;
  }
  job.lengthValue = length.value;
  job.lengthUnit = length.unit;
  // Must come last, as it works from the frequency and length stored above.
  deriveGridAndClass(catalogue, job);
  return job;
}

}  // namespace quillons
