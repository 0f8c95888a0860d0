/*
 * Turns one cable, length and list of frequencies into two-port points. The inputs are parsed and
 * checked first, so a wrong cable, length or connector is refused before a row is calculated. One
 * delay then serves the whole list, while loss and the two VSWRs are worked out afresh for each
 * frequency. The points are added in the order of the kept frequencies, so points[i] belongs to
 * frequenciesMhz[i].
 */
#include "python/network_points.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/input_limits.h"
#include "calc/loss.h"
#include "calc/phase.h"
#include "python/array_sweep.h"
#include "requests/after_loss.h"
#include "requests/inputs.h"
#include "requests/job_builder.h"
#include "requests/table_output.h"

namespace quillons {
namespace {

// The cable's own velocity factor, else the one asked for: needed only where the cable has none.
float usedVelocityFactor(const CableSet& cables, int cable, CalcMode mode,
                         const std::optional<std::string>& asked) {
  const std::optional<float> given =
      asked ? std::optional<float>(parseVelocityFactor(*asked)) : std::nullopt;
  if (const std::optional<UsedVelocityFactor> used = velocityFactorOf(cables, cable, given))
    return used->value;
  throw InputError(
      fmt::format("network needs velocity_factor ({} to {}): {} has no velocity factor of its own",
                  lowestVelocityFactor, highestVelocityFactor, cables.name(cable, mode)));
}

// The VSWR an end's connector gives at the frequency, 1 (matched) where none is given.
double endVswr(const CableSet& cables, int cable, int connector, int lengthClass, float mhz) {
  const int group = cables.vswrGroup(cable);
  // Group 0 stands for a cable without VSWR values, so it counts as matched and entry 0 of the
  // groups is not looked up.
  if (group == 0) return 1;
  const std::optional<float> vswr = lookupEndVswr(
      cables.catalogue().vswrGroups[static_cast<std::size_t>(group)], connector, lengthClass, mhz);
  return vswr ? *vswr : 1;
}

}  // namespace

NetworkPoints networkPoints(const CableSet& cables, const NetworkRequest& request) {
  NetworkPoints result;
  result.frequenciesMhz = keptFrequencies(request.frequenciesMhz);

  const int cable = parseCable(request.cable, cables);
  const Length length = parseLength(request.length);
  checkLength(length);
  std::optional<std::pair<int, int>> connectors;
  if (request.connectors) connectors = parseConnectorPair(*request.connectors);
  const CalcMode mode = connectors ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  const float highest =
      *std::max_element(result.frequenciesMhz.begin(), result.frequenciesMhz.end());
  if (connectors) {
    // As a sweep does: at the highest frequency, the lower-rated end named first.
    auto [first, second] = *connectors;
    const auto& types = cables.catalogue().connectors;
    // With ends rated 18000 and 6000 MHz the second is lower, so the two swap and a refusal names
    // the 6000 MHz end. The swap touches local copies: the job below still gets the connectors in
    // the caller's order.
    if (types[static_cast<std::size_t>(second)].maxFrequency <
        types[static_cast<std::size_t>(first)].maxFrequency)
      std::swap(first, second);
    checkConnectorFrequency(cables.catalogue(), first, highest);
    checkConnectorFrequency(cables.catalogue(), second, highest);
  }
  // A job holds one frequency, so it starts with the first of the list; setFrequency replaces it
  // in the loop before a row is read.
  const JobSpec job = checkedJob(cables.catalogue(),
                                 Frequency{result.frequenciesMhz.front(), "", FrequencyUnit::MHz},
                                 length, connectors);
  // The delay does not depend on frequency. Working it out here also refuses a missing velocity
  // factor before the loop starts.
  const double delay =
      delaySeconds(job.lengthValue, job.lengthUnit,
                   usedVelocityFactor(cables, cable, mode, request.velocityFactor));

  RowCalculator calculator(cables, job, mode);
  result.points.reserve(result.frequenciesMhz.size());
  for (float mhz : result.frequenciesMhz) {
    calculator.setFrequency(mhz);
    const ResultRow row = calculator.row(cable);
    // One frequency without a value refuses the whole request. Skipping it instead would leave
    // points shorter than frequenciesMhz and break their pairing.
    if (row.status != RowStatus::Values)
      throw InputError(fmt::format("{} has no insertion loss at {} MHz ({})",
                                   cables.name(cable, mode), mhz, statusName(row.status)));
    const double vswr1 =
        connectors ? endVswr(cables, cable, job.connector1, job.lengthClass, mhz) : 1;
    const double vswr2 =
        connectors ? endVswr(cables, cable, job.connector2, job.lengthClass, mhz) : 1;
    // The megahertz are widened to double before the scaling to hertz, so 2400 becomes 2.4e9 in
    // double precision. The loss goes in as hundredths, as the tables show it.
    result.points.push_back(
        twoPortPoint(hundredths(row.insertionLoss), delay, static_cast<double>(mhz) * 1e6, vswr1, vswr2));
  }
  return result;
}

}  // namespace quillons
