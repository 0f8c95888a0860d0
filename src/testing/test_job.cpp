/*
 * Builds a job from plain numbers for tests, leaving the grid bracket and length class to
 * deriveGridAndClass, called once the other fields are set.
 */
#include "testing/test_job.h"

#include <fmt/format.h>

namespace quillons {

JobSpec makeJob(const Catalogue& catalogue, float frequencyMhz, float lengthValue, LengthUnit unit,
                int connector1, int connector2) {
  JobSpec job;
  job.frequencyMhz = frequencyMhz;
  job.frequencyText = fmt::format("{}", frequencyMhz);
  job.connector1 = connector1;
  job.connector2 = connector2;
  job.lengthValue = lengthValue;
  job.lengthUnit = unit;
  deriveGridAndClass(catalogue, job);
  return job;
}

}  // namespace quillons
