#pragma once

#include <string>

#include "base/fixed_texts.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "printer/printer.h"

namespace quillons {

// What a report is written from: the job in its mode, with the catalogue and the fixed texts.
struct ReportJob {
  const Catalogue& catalogue;
  const FixedTexts& texts;
  CalcMode mode;
  const JobSpec& job;
};

// Prints the whole report of the job: heading with the date, every cable of the mode (all 25 in
// attenuation mode, whatever page is shown), the closing note, the maker's block and a form feed
// with no line end after it. A printer fault stops it where it happens.
void writeReport(Printer& printer, const ReportJob& context, const std::string& date);

}  // namespace quillons
