/*
 * Writes the sweep of one cable as Touchstone text: comment lines on the job and the
 * approximation, the option line, then a data line for each frequency. writeTouchstone writes the
 * head first, then has the row calculator compute the loss at each frequency, looks up the VSWR of
 * both ends when there are connectors, and turns loss, delay and VSWRs into the printed numbers.
 * The velocity factor comes in as touchstoneVelocityFactor returns it, since the head and the
 * phase both need it. The plan and the frequency list must each hold at least one entry.
 */
#include "requests/touchstone.h"

#include <fmt/format.h>

#include <string>

#include "base/input_limits.h"
#include "calc/job_rules.h"
#include "calc/loss.h"
#include "calc/phase.h"
#include "calc/rounding.h"
#include "calc/s_parameters.h"
#include "requests/fixed_decimal.h"
#include "requests/table_output.h"

namespace quillons {
namespace {

// The mode alone decides. The job line, the approximation text and the data lines all ask here, so
// the head cannot describe another model than the numbers follow.
bool withConnectors(const Selection& selection) {
  return selection.mode == CalcMode::InsertionLossMode;
}

// Ends with its own newline, so the caller can go straight on with the date line. Only the first
// cable of the plan is named.
std::string jobLine(const CableSet& cables, const Selection& selection, const SweepPlan& plan,
                    const FrequencyList& frequencies, VelocityFactorChoice velocity) {
  const int cable = plan.cables.front();
  const JobSpec& job = plan.job;
  std::string line =
      fmt::format("! Job: cable {} ({}), {} {}", cable, cables.name(cable, selection.mode),
                  csvNumber(job.lengthValue), lengthUnitName(job.lengthUnit));
  if (withConnectors(selection)) {
    const auto& connectors = cables.catalogue().connectors;
    line += fmt::format(", connectors {} and {}",
                        connectors[static_cast<std::size_t>(job.connector1)].name,
                        connectors[static_cast<std::size_t>(job.connector2)].name);
  }
  // The range is the first and last entry of the list as it stands. A list of one reads "1
  // frequency from 100 to 100 MHz".
  line += fmt::format(", {} {} from {} to {} MHz, velocity factor {} ({})\n", frequencies.size(),
                      frequencies.size() == 1 ? "frequency" : "frequencies",
                      csvNumber(frequencies.front()), csvNumber(frequencies.back()),
                      csvNumber(velocity.factor),
                      velocity.cablesOwn ? "the cable's own" : "from --velocity-factor");
  return line;
}

void writeHead(std::ostream& out, const CableSet& cables, const Selection& selection,
               const SweepPlan& plan, const FrequencyList& frequencies,
               VelocityFactorChoice velocity, const TouchstoneStamp& stamp) {
  out << "! Two-port Touchstone 1.1 file of one coaxial cable assembly, written by quillons "
      << stamp.version << '\n'
      << jobLine(cables, selection, plan, frequencies, velocity) << "! Date: " << stamp.date
      << '\n';
  if (withConnectors(selection)) {
    out << "! Approximation: S21 = S12, magnitude 10^(-IL/20) of the insertion loss IL as the "
           "tables show it, phase -360 f delay of the delay L / (V c), wrapped to -180..180;\n"
           "! S11 and S22, magnitude |Gamma| = (VSWR - 1) / (VSWR + 1) of the VSWR the insertion "
           "loss takes at each end, phase 0 (unknown). A matched, reciprocal line, not a "
           "measurement.\n";
  } else {
    out << "! Approximation: S21 = S12, magnitude 10^(-A/20) of the total attenuation A as the "
           "tables show it, phase -360 f delay of the delay L / (V c), wrapped to -180..180;\n"
           "! S11 = S22 = 0: without connectors the ends are taken as matched. A matched, "
           "reciprocal line, not a measurement.\n";
  }
  out << "! Hz |S11| deg |S21| deg |S12| deg |S22| deg\n"
      << "# Hz S MA R " << referenceOhms(cables, plan.cables.front()) << '\n';
}

}  // namespace

// The cable's own factor wins without a message: with 0.66 of its own and 0.8 given, the result is
// 0.66 and cablesOwn is true. The refusal comes only when both are absent.
VelocityFactorChoice touchstoneVelocityFactor(const CableSet& cables, int cable, CalcMode mode,
                                              std::optional<float> given) {
  if (const std::optional<float> own = cables.velocityFactor(cable)) return {*own, true};
  if (given) return {*given, false};
  throw InputError(fmt::format(
      "--format touchstone needs the delay of cable {} ({}), which has no velocity factor of its "
      "own: give --velocity-factor, {} to {}",
      cable, cables.name(cable, mode), lowestVelocityFactor, highestVelocityFactor));
}

// The user test comes first, so groupOf is asked only about built-in cables.
int referenceOhms(const CableSet& cables, int cable) {
  if (cables.isUser(cable)) return 50;
  return groupOf(cable) == CableGroup::SeventyFiveOhm ? 75 : 50;
}

void writeTouchstone(std::ostream& out, const CableSet& cables, const Selection& selection,
                     const SweepPlan& plan, const FrequencyList& frequencies,
                     VelocityFactorChoice velocity, const TouchstoneStamp& stamp) {
  writeHead(out, cables, selection, plan, frequencies, velocity, stamp);
  const int cable = plan.cables.front();
  const JobSpec& job = plan.job;
  // The delay does not depend on the frequency, so it is computed once for the whole sweep.
  const double delay = delaySeconds(job.lengthValue, job.lengthUnit, velocity.factor);
  const bool connectors = withConnectors(selection);
  const CableCurve curve = cables.curve(cable);
  RowCalculator calculator(cables, job, selection.mode);
  ResultRow row;
  std::string line;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const float mhz = frequencies[i];
    // The frequency must be set before the row is asked for, or the row would belong to the
    // previous point.
    calculator.setFrequency(mhz);
    calculator.row(cable, row);
    // The plan has checked that the cable has values, and both ends a VSWR, at every frequency.
    double vswr1 = 1, vswr2 = 1;
    // Without connectors both VSWRs stay 1, and (1 - 1) / (1 + 1) = 0 gives the matched ends the
    // head promises.
    if (connectors) {
      // The VSWR as the catalogue writes it (1.2, not the float's 1.2000000477).
      vswr1 = decimalOf(*lookupEndVswr(*curve.vswrGroup, job.connector1, job.lengthClass, mhz));
      vswr2 = decimalOf(*lookupEndVswr(*curve.vswrGroup, job.connector2, job.lengthClass, mhz));
    }
    // The phase is computed from the same whole number of hertz that the line prints, so a reader
    // can recompute it from the file.
    const unsigned long long hertz = wholeHertz(mhz);
    // By the head's formulas a loss of 20 dB gives |S21| = 10^(-20/20) = 0.1, and a VSWR of 1.2
    // gives |S11| = 0.2 / 2.2, about 0.0909. A delay of 6 ns at 100 MHz is -216 degrees, which
    // wraps to 144.
    const TwoPortPoint point =
        twoPortPoint(decimalOf(connectors ? row.insertionLoss : row.totalAttenuation), delay,
                     static_cast<double>(hertz), vswr1, vswr2);
    line.clear();
    // S21 and its angle are printed twice, the second time as S12, because the line is reciprocal.
    // The literal zeros are the angles of S11 and S22.
    fmt::format_to(std::back_inserter(line), "{} {:.9g} 0 {:.9g} {:.4f} {:.9g} {:.4f} {:.9g} 0\n",
                   hertz, point.s11, point.s21, point.s21Degrees, point.s21, point.s21Degrees,
                   point.s22);
    out << line;
  }
}

}  // namespace quillons
