#pragma once

#include <array>
#include <optional>
#include <span>

#include "calc/cable_curve.h"
#include "calc/cable_set.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/result_row.h"
#include "catalogue/catalogue.h"

namespace quillons {

// Every formula computes in double and stores its result in a float before it is used again, so
// that the last digit shown is the one the tables give (cable 1 at 900 MHz shows 5.66, not 5.67).

// The rows of one job, with what they share worked out once: the job's parts when the calculator
// is made, the frequency's (its grid bracket, the connector loss) when the frequency is set. Every
// face computes its rows with it: a screen or a report through computeResultRow at the job's
// frequency, a sweep with one calculator moved from frequency to frequency. The built-in cables
// and the user's own go through the same steps, a user cable between points of its own. The
// catalogues behind the cable set must outlast it.
class RowCalculator {
 public:
  // At the job's frequency and grid bracket. A catalogue stands for its built-in cables alone.
  RowCalculator(const CableSet& cables, const JobSpec& job, CalcMode mode);

  // Moves to another frequency (0.5 to 20000 MHz) with the bracket that deriveGridAndClass gives
  // it; the length, its class and the connectors stay.
  void setFrequency(float frequencyMhz);

  // computeAttenuation, computeInsertionLoss, and both one after the other, at this frequency,
  // for any cable of the set.
  ResultRow attenuation(int cable) const {
    ResultRow result;
    attenuation(cable, result);
    return result;
  }
  void completeInsertionLoss(ResultRow& row);
  ResultRow row(int cable) {
    ResultRow result;
    row(cable, result);
    return result;
  }
  // The same into a row of the caller's, every field of it set: a sweep fills one row again and
  // again rather than clearing a new one each time.
  void attenuation(int cable, ResultRow& row) const;
  void row(int cable, ResultRow& row);
  // The rows of these cables at this frequency, each into the row of the same place: a sweep
  // takes all the rows of a frequency in one call, which costs less than a call a row.
  void rows(std::span<const int> cables, std::span<ResultRow> rows);

 private:
  // The parts of attenuation that are the same for a built-in cable and a user's: the row's
  // start, false when the cable is rated below the frequency; and its values from the loss per
  // 100 ft at the frequency.
  bool startRow(int cable, std::string_view name, float maxFrequency, ResultRow& row) const;
  void finishAttenuation(float per100Feet, ResultRow& row) const;
  void userAttenuation(int cable, ResultRow& row) const;

  // What a cable's two ends gave at the frequency band reached last: the same bands give the
  // same VSWR values, so a sweep looks up and takes the logarithm once per band, not per row.
  struct EndsOfBand {
    int bandsReached = -1;  // none yet
    int unavailableCode = 0;
    float reflectiveLoss = 0;
  };

  CableSet cables_;
  CalcMode mode_;
  const std::string CableRecord::*name_;  // the premium name in insertion-loss mode
  float lengthValue_;
  double hundredthsOfLength_;  // a hundredth of it, for the total without a division a row
  bool metres_;                // values per 100 m rather than per 100 ft
  float feetPerMetre_;
  int connector1_, connector2_, lengthClass_;
  float frequencyMhz_ = 0;
  double lowFrequency_ = 0, frequencyAboveLow_ = 0, gridSpan_ = 0;
  // The span's reciprocal, worked out once a bracket, and the frequency's share of the span: a
  // row interpolates with a product instead of a division.
  double spanReciprocal_ = 1, shareOfSpan_ = 0;
  std::size_t gridUpper_ = 1, gridLower_ = 0;
  float connectorLoss_ = 0;
  std::array<EndsOfBand, Catalogue::vswrGroupCount + 1> ends_{};  // by VSWR group
};

// Starts cable n's row (1-25): its attenuation per 100 and in total, or FrequencyTooHigh when the
// job frequency is above the cable's rating.
ResultRow computeAttenuation(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                             int cable);

// The VSWR one end gets from its connector, or nothing when the connector is not available there
// (a 0 met in any band up to the frequency).
std::optional<float> lookupEndVswr(const VswrGroup& group, int connector, int lengthClass,
                                   float frequencyMhz);

// Completes a row that is not FrequencyTooHigh: in insertion-loss mode (cables 1-13) the
// reflective and connector losses or ConnectorNotAvailable; in both modes the insertion loss and
// the efficiency.
void computeInsertionLoss(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                          ResultRow& row);

// The whole row, as the screens and the report compute it.
ResultRow computeResultRow(const Catalogue& catalogue, const JobSpec& job, CalcMode mode,
                           int cable);

// The share of the power that leaves an assembly of this insertion loss, in percent, rounded half
// up to hundredths: the rule of every row's efficiency, for a loss made of several rows.
float efficiencyPercent(float insertionLoss);

}  // namespace quillons
