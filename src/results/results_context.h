#pragma once

#include "base/fixed_texts.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "calc/job_rules.h"
#include "catalogue/catalogue.h"
#include "console/colour_scheme.h"
#include "console/console.h"

namespace quillons {

// What the results screens and the report are drawn from.
struct ResultsContext {
  Console console;
  const ColourScheme& colours;
  const FixedTexts& texts;
  const Catalogue& catalogue;
  CalcMode mode;
  const JobSpec& job;
};

}  // namespace quillons
