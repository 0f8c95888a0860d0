#pragma once

#include "base/step.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "entry/entry_screen.h"

namespace quillons {

// Reads a whole job: frequency, in insertion-loss mode both connectors, and the length, each
// checked as it is entered. A complete job replaces the one given and leads to the results; Q in
// any field leads back to the menu and leaves the job as it was.
Step runJobEntry(const EntryContext& context, CalcMode mode, JobSpec& job);

}  // namespace quillons
