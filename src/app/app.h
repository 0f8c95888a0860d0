#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/fixed_texts.h"
#include "base/step.h"
#include "base/text_services.h"
#include "calc/calc_mode.h"
#include "calc/job.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_data.h"
#include "console/colour_scheme.h"
#include "console/console.h"
#include "console/pager.h"
#include "printer/printer.h"
#include "results/print_command.h"
#include "results/results_context.h"

namespace quillons {

// The program's whole state, created in main (or by a test) and handed to every step.
struct App {
  App(Console consoleUsed, Printer& printerUsed, Pager& pagerUsed,
      std::vector<std::string> commandArguments,
      std::span<const CatalogueItem> items = catalogueData())
      : console(consoleUsed),
        printer(printerUsed),
        pager(pagerUsed),
        arguments(std::move(commandArguments)),
        catalogueItems(items) {}

  Console console;
  Printer& printer;
  Pager& pager;
  std::vector<std::string> arguments;  // what followed the program's name
  std::span<const CatalogueItem> catalogueItems;

  ColourScheme colours;
  FixedTexts texts;
  Catalogue catalogue;
  CalcMode mode = CalcMode::InsertionLossMode;
  JobSpec job;
  ResultsPage page = ResultsPage::First;
  PrintState print;
  std::function<std::string()> today = [] { return currentDate(); };  // the report's date
  std::string programName;  // what the face calls the program in a fatal message ("quill_ex")
  ProgramEnd end;
};

// Runs the program from start-up to its end, every fault passing through the fault handler.
// entering, when given, is told each step before it runs: where a test's run stopped.
ProgramEnd runProgram(App& app, const std::function<void(Step)>& entering = {});

}  // namespace quillons
