#pragma once

#include <optional>

#include "calc/cable_curve.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/result_row.h"
#include "catalogue/catalogue.h"

namespace quillons {

// Every formula computes in double and stores its result in a float before it is used again, so
// that the last digit shown is the one the tables give (cable 1 at 900 MHz shows 5.66, not 5.67).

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

// Cable n (1-25) as the steps below read it: the reference grid, its values and its VSWR group.
CableCurve builtInCurve(const Catalogue& catalogue, int cable);

// The attenuation steps for any cable, between the curve's points upper - 1 and upper, which
// bracket the job frequency: per 100 and total, or FrequencyTooHigh. The row's number and name
// are the caller's.
void computeCurveAttenuation(const CableCurve& curve, int upper, const JobSpec& job,
                             ResultRow& row);

// The insertion-loss steps for any cable whose row is not FrequencyTooHigh; in insertion-loss mode
// NoConnectorData when the curve has no VSWR group, or one that does not reach the frequency.
void computeCurveInsertionLoss(const Catalogue& catalogue, const CableCurve& curve,
                               const JobSpec& job, CalcMode mode, ResultRow& row);

// The share of the power that leaves an assembly of this shown insertion loss, in percent,
// rounded half up to hundredths.
float efficiencyPercent(float insertionLoss);

}  // namespace quillons
