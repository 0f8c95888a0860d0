#pragma once

#include <optional>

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

}  // namespace quillons
