#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/mismatch.h"
#include "calc/phase.h"
#include "calc/power_rating.h"
#include "calc/result_row.h"
#include "requests/inputs.h"

namespace quillons {

// The load at the far end of an assembly or a link, as the user gave it.
struct LoadRequest {
  float swr = 1;                      // lowestLoadSwr to highestLoadSwr
  std::optional<float> returnLossDb;  // when it was given by its return loss
};

// What a table or a link is asked to add to its loss.
struct AfterLossRequest {
  std::optional<LoadRequest> load;
  std::optional<float> velocityFactor;  // for the cables that have none of their own
};

// The options as typed, each empty when not given.
struct AfterLossArguments {
  std::string loadSwr;         // --load-swr
  std::string loadReturnLoss;  // --load-return-loss
  std::string velocityFactor;  // --velocity-factor
};

// The request of these options, or InputError: the load's SWR and its return loss together, or a
// value out of its range.
AfterLossRequest afterLossFromArguments(const AfterLossArguments& arguments);

// A load given by its return loss, as its SWR: |G| = 10^(-RL / 20).
LoadRequest loadOfReturnLoss(float returnLossDb);

enum class VelocityFactorSource { Catalogue, CommandLine };
// "catalogue" or "command-line", as the outputs name it.
std::string_view sourceText(VelocityFactorSource source);

struct UsedVelocityFactor {
  float value = 0;
  VelocityFactorSource source = VelocityFactorSource::Catalogue;
};
// A user cable's own velocity factor, else the one asked for, else none: never a guess.
std::optional<UsedVelocityFactor> velocityFactorOf(const CableSet& cables, int cable,
                                                   std::optional<float> asked);

// The parts of an insertion loss with values: the two losses besides the total attenuation, to
// the hundredth as shown, and the VSWR each end used.
struct LossBreakdown {
  float reflectiveLoss = 0;
  float connectorLoss = 0;
  float vswr1 = 0;
  float vswr2 = 0;
};
LossBreakdown lossBreakdown(const CableSet& cables, const JobSpec& job, const ResultRow& row);

// What a load adds to the loss shown (ML), and the powers with a power fed in.
struct LoadFigures {
  LoadRequest load;
  LoadMismatch mismatch;
  std::optional<MismatchPowers> powers;
};
LoadFigures loadFigures(const LoadRequest& load, float shownLoss, std::optional<double> powerWatts);

// What a cable's own figures add: its delay and electrical length with a velocity factor, and its
// rating with a power fed in, when it has one.
struct CableFigures {
  std::optional<UsedVelocityFactor> velocityFactor;
  double delaySeconds = 0;  // unrounded, 0 without a velocity factor
  std::optional<ElectricalLength> electricalLength;
  std::optional<RatingCheck> rating;
};
CableFigures cableFigures(const CableSet& cables, int cable, const Length& length,
                          float frequencyMhz, std::optional<double> powerWatts,
                          std::optional<float> velocityFactor);

// What leaves an assembly with a power fed in: the power less the shown insertion loss (the total
// attenuation in attenuation mode), watts to four decimals and dBm to two.
struct PowerOut {
  double watts;
  double dbm;
};
PowerOut powerOutOf(double wattsIn, float insertionLoss);

// What a row with values adds after its loss: nothing that was not asked for, and nothing at all
// for a row without values.
struct RowAfterLoss {
  std::optional<LossBreakdown> breakdown;  // insertion-loss mode
  std::optional<LoadFigures> load;         // from the row's loss as shown
  CableFigures cable;
};
// The figures of one row of a job, as every table and sweep computes them.
RowAfterLoss rowAfterLoss(const CableSet& cables, const JobSpec& job, CalcMode mode,
                          const ResultRow& row, std::optional<double> powerWatts,
                          const AfterLossRequest& afterLoss);

// Whether any of these cables has a velocity factor, its own or the one asked for, or a rating.
bool anyVelocityFactor(const CableSet& cables, const std::vector<int>& listed,
                       std::optional<float> asked);
bool anyRating(const CableSet& cables, const std::vector<int>& listed);

}  // namespace quillons
