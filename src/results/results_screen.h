#pragma once

#include "base/step.h"
#include "results/results_context.h"

namespace quillons {

// Clears the screen and draws the results of the job, then waits at the prompt.
Step showResults(const ResultsContext& context, ResultsPage& page);

// Draws the results over whatever the screen shows, without clearing it, then waits at the
// prompt: Y another job, N the menu, H and R the attenuation pages, P print.
Step redrawResults(const ResultsContext& context, ResultsPage& page);

}  // namespace quillons
