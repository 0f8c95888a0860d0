#pragma once

#include "calc/calc_mode.h"
#include "calc/result_row.h"
#include "console/output_device.h"

namespace quillons {

// Writes one cable's row and ends the line, on the screen or the printer alike: the name at
// column 4, then the message at column 25 or the values in their columns.
void writeResultRow(OutputDevice& device, const ResultRow& row, CalcMode mode);

}  // namespace quillons
