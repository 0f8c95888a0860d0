#pragma once

#include <string>
#include <string_view>

#include "calc/cable_set.h"
#include "calc/job.h"
#include "calc/result_row.h"
#include "catalogue/catalogue.h"

namespace quillons {

// Whether connector c is offered at all on the cables of VSWR group g: it has a VSWR in some
// length class and band.
bool offered(const Catalogue& catalogue, int group, int connector);

// Why a row of the job has no values for want of a connector (RowStatus::ConnectorNotAvailable),
// as a refusal says it of the cable named by cableWords ("cable 2 (SQ15P-50)", "this cable"):
//   connector #2 (SMA) is not offered on cable 2 (SQ15P-50)
//   connectors #1 and #2 (SMA) are not offered on cable 2 (SQ15P-50)
// A connector that the cable's table offers elsewhere has no VSWR data at the job's frequency,
// which the sentence then names. The screens say CONNECTOR #n NOT AVAILABLE for both.
std::string unavailableConnectorsText(const CableSet& cables, const JobSpec& job,
                                      const ResultRow& row, std::string_view cableWords);

}  // namespace quillons
