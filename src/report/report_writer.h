#pragma once

#include <string>

#include "printer/printer.h"
#include "results/results_context.h"

namespace quillons {

// Prints the whole report of the job: heading with the date, every cable of the mode (all 25 in
// attenuation mode, whatever page is shown), the closing note, the maker's block and a form feed
// with no line end after it. A printer fault stops it where it happens.
void writeReport(Printer& printer, const ResultsContext& context, const std::string& date);

}  // namespace quillons
