#pragma once

#include "base/fixed_texts.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/result_row.h"
#include "console/output_device.h"

namespace quillons {

// The three heading lines above the rows (titles, units, dashes), each ended, on either device.
void writeColumnHeadings(OutputDevice& device, CalcMode mode, LengthUnit unit,
                         const FixedTexts& texts);

// The label, the length in the plain number form and its unit ("CABLE LENGTH: 50 Ft").
void writeCableLength(OutputDevice& device, std::string_view label, const JobSpec& job);

// Writes one cable's row and ends the line, on the screen or the printer alike: the name at
// column 4, then the message at column 25 or the values in their columns.
void writeResultRow(OutputDevice& device, const ResultRow& row, CalcMode mode);

}  // namespace quillons
