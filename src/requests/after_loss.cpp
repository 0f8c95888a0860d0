/*
 * Works out what a result row can add after its loss: the breakdown, the effect of a load, and the
 * figures of the cable itself. afterLossFromArguments turns words into a request, and rowAfterLoss
 * combines the parts for one row, leaving out those that were not asked for or have no data. The
 * velocity factor is chosen in one place, velocityFactorOf, so the figures and the question
 * whether any cable has one cannot disagree.
 */
#include "requests/after_loss.h"

#include <algorithm>
#include <cmath>

#include "calc/loss.h"

namespace quillons {

AfterLossRequest afterLossFromArguments(const AfterLossArguments& arguments) {
  AfterLossRequest request;
  // An empty string means the option was not given. The clash is refused before either value is
  // parsed, so it is reported even when one of them is malformed.
  if (!arguments.loadSwr.empty() && !arguments.loadReturnLoss.empty()) {
    throw InputError(
        "--load-swr and --load-return-loss give the same load twice: give one of them");
  }
  // A load given by SWR carries no return loss; one given by return loss carries both figures.
  if (!arguments.loadSwr.empty()) request.load = LoadRequest{parseLoadSwr(arguments.loadSwr), {}};
  if (!arguments.loadReturnLoss.empty())
    request.load = loadOfReturnLoss(parseLoadReturnLoss(arguments.loadReturnLoss));
  if (!arguments.velocityFactor.empty())
    request.velocityFactor = parseVelocityFactor(arguments.velocityFactor);
  return request;
}

// Keeps the return loss as given beside the SWR derived from it: 20 dB is an SWR of about 1.22.
LoadRequest loadOfReturnLoss(float returnLossDb) {
  return {static_cast<float>(swrOfReturnLoss(returnLossDb)), returnLossDb};
}

std::string_view sourceText(VelocityFactorSource source) {
  return source == VelocityFactorSource::CommandLine ? "command-line" : "catalogue";
}

std::optional<UsedVelocityFactor> velocityFactorOf(const CableSet& cables, int cable,
                                                   std::optional<float> asked) {
  // The cable's own factor wins over the one asked for: with 0.85 in the catalogue and 0.7 asked,
  // the result is 0.85, marked as the catalogue's.
  if (const std::optional<float> own = cables.velocityFactor(cable))
    return UsedVelocityFactor{*own, VelocityFactorSource::Catalogue};
  if (asked) return UsedVelocityFactor{*asked, VelocityFactorSource::CommandLine};
  return std::nullopt;
}

LossBreakdown lossBreakdown(const CableSet& cables, const JobSpec& job, const ResultRow& row) {
  const CableCurve curve = cables.curve(row.cableNumber);
  // A row with values had both ends' VSWR from this table.
  const auto endVswr = [&](int connector) {
    return lookupEndVswr(*curve.vswrGroup, connector, job.lengthClass, job.frequencyMhz)
        .value_or(0);
  };
  return {roundHundredths(row.reflectiveLoss), roundHundredths(row.connectorLoss),
          endVswr(job.connector1), endVswr(job.connector2)};
}

LoadFigures loadFigures(const LoadRequest& load, float shownLoss,
                        std::optional<double> powerWatts) {
  LoadFigures figures{load, loadMismatch(shownLoss, load.swr), std::nullopt};
  // The powers are split by the mismatch just stored in figures, so they can only follow it.
  if (powerWatts) figures.powers = mismatchPowers(*powerWatts, figures.mismatch);
  return figures;
}

CableFigures cableFigures(const CableSet& cables, int cable, const Length& length,
                          float frequencyMhz, std::optional<double> powerWatts,
                          std::optional<float> velocityFactor) {
  CableFigures figures;
  figures.velocityFactor = velocityFactorOf(cables, cable, velocityFactor);
  // The electrical length is derived from the delay, and the delay from the velocity factor;
  // without a factor both keep their defaults.
  if (figures.velocityFactor) {
    figures.delaySeconds = delaySeconds(length.value, length.unit, figures.velocityFactor->value);
    figures.electricalLength = electricalLength(figures.delaySeconds, frequencyMhz);
  }
  // A rating is checked only when a power was given and the cable has rating data.
  if (powerWatts && !cables.powerRating(cable).empty())
    figures.rating = checkRating(cables.powerRating(cable), frequencyMhz, *powerWatts);
  return figures;
}

PowerOut powerOutOf(double wattsIn, float insertionLoss) {
  // Loss subtracts in dB and divides in watts. 100 W is 50 dBm, so a loss of 3 dB leaves 47 dBm,
  // or 50.1187 W. The input must be above zero, since the logarithm of 0 is not finite.
  const double dbm = 10 * std::log10(wattsIn * 1000) - insertionLoss;
  // Watts are rounded to four decimals and dBm to two, each from its unrounded value, so neither
  // rounding carries into the other.
  return {std::round(wattsIn * std::pow(10.0, -insertionLoss / 10.0) * 1e4) / 1e4,
          std::round(dbm * 100) / 100};
}

RowAfterLoss rowAfterLoss(const CableSet& cables, const JobSpec& job, CalcMode mode,
                          const ResultRow& row, std::optional<double> powerWatts,
                          const AfterLossRequest& afterLoss) {
  RowAfterLoss figures;
  // A row with a message has no loss to build on, so its figures stay empty.
  if (row.status != RowStatus::Values) return figures;
  if (mode == CalcMode::InsertionLossMode) figures.breakdown = lossBreakdown(cables, job, row);
  // The loss the table shows in its mode is the matched loss the load adds to.
  const float shownLoss = roundHundredths(
      mode == CalcMode::InsertionLossMode ? row.insertionLoss : row.totalAttenuation);
  // The loss passed on is already rounded: 4.824 dB goes in as 4.82, so the load's figures start
  // from the number the reader sees.
  if (afterLoss.load) figures.load = loadFigures(*afterLoss.load, shownLoss, powerWatts);
  figures.cable = cableFigures(cables, row.cableNumber, {job.lengthValue, job.lengthUnit},
                               job.frequencyMhz, powerWatts, afterLoss.velocityFactor);
  return figures;
}

bool anyVelocityFactor(const CableSet& cables, const std::vector<int>& listed,
                       std::optional<float> asked) {
  // Stops at the first cable that has a factor. An empty list gives false, and a factor asked for
  // makes any other list true.
  return std::any_of(listed.begin(), listed.end(),
                     [&](int cable) { return velocityFactorOf(cables, cable, asked).has_value(); });
}

bool anyRating(const CableSet& cables, const std::vector<int>& listed) {
  return std::any_of(listed.begin(), listed.end(),
                     [&](int cable) { return !cables.powerRating(cable).empty(); });
}

}  // namespace quillons
