/*
 * Runs the program as a chain of steps: each screen returns the step to go to next, and the loop
 * goes on until that is End. The screens share their state through App, which holds the job, the
 * mode, the results page and the final exit data. Faults and requests to leave arrive as
 * exceptions and are turned into steps too.
 */
#include "app/app.h"
#include "app/farewell.h"
#include "app/instructions.h"
#include "app/main_menu.h"
#include "app/start_up.h"
#include "entry/job_entry.h"
#include "results/fault_handler.h"
#include "results/results_screen.h"

namespace quillons {
namespace {

Step runStep(App& app, Step step) {
  const EntryContext entry{app.console, app.colours, app.texts, app.catalogue};
  const ResultsContext results{app.console,   app.colours, app.texts,
                               app.catalogue, app.mode,    app.job};
  // There is no default, so a compiler can warn about a step left out here.
  switch (step) {
    case Step::StartUp:
      return startUp(app);
    case Step::Menu:
      return runMainMenu(app);
    case Step::Instructions:
      return showInstructions(app);
    case Step::Readme:
      return showReadme(app);
    case Step::JobEntry:
      app.page = ResultsPage::First;  // every job starts its results on the first page
      return runJobEntry(entry, app.mode, app.job);
    case Step::Results:
      return showResults(results, app.page);
    case Step::RedrawResults:
      return redrawResults(results, app.page);
    case Step::Print:
      return printTable(results, app.printer, app.print, app.today());
    case Step::Farewell:
      return sayFarewell(app);
    case Step::End:
      break;
  }
  return Step::End;
}

// The handler's return value is the next step, so a fault may lead back to a screen or to the end;
// app.end is handed over for the latter.
Step runStepThroughFaultHandler(App& app, Step step) {
  try {
    return runStep(app, step);
  } catch (const ProgramFault& fault) {
    return handleRuntimeError(
        fault, {app.console, app.colours, app.printer, app.print, app.programName}, app.end);
  }
}

}  // namespace

ProgramEnd runProgram(App& app, const std::function<void(Step)>& entering) {
  Step step = Step::StartUp;
  while (step != Step::End) {
    if (entering) entering(step);
    // This try must enclose the fault handler as well: an exception thrown inside a catch block is
    // not caught by its own try.
    try {
      step = runStepThroughFaultHandler(app, step);
    } catch (const FarewellRequested&) {
      step = Step::Farewell;  // from any screen, the fault handler's boxes among them
    }
  }
  // Holds whatever the last steps stored in it.
  return app.end;
}

}  // namespace quillons
