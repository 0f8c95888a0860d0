#include "app/app.h"
#include "app/start_up.h"
#include "report/fault_handler.h"

namespace quillons {
namespace {

Step runStep(App& app, Step step) {
  switch (step) {
    case Step::StartUp:
      return startUp(app);
    case Step::Menu:
      // The menu is still to come: the run ends here for now.
      app.end = ProgramEnd{};
      return Step::End;
    case Step::End:
      break;
  }
  return Step::End;
}

}  // namespace

ProgramEnd runProgram(App& app) {
  Step step = Step::StartUp;
  while (step != Step::End) {
    try {
      step = runStep(app, step);
    } catch (const ProgramFault& fault) {
      step = handleRuntimeError(fault, app.console, app.printer, app.end);
    }
  }
  return app.end;
}

}  // namespace quillons
