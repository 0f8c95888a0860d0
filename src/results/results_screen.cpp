/*
 * Draws the results table on the text screen and turns the key pressed at the prompt into the next
 * step. redrawResults writes a header for the mode, a row for each cable of the page with a blank
 * line between groups, the closing rule and the prompt, then waits in runPrompt; showResults does
 * the same on a cleared screen. The page belongs to the caller and is passed by reference, so a
 * change made at the prompt is still there when the results are next shown.
 */
#include "results/results_screen.h"

#include <string>
#include <string_view>

#include "calc/job_rules.h"
#include "calc/loss.h"
#include "report/result_row_writer.h"

namespace quillons {
namespace {

void writeAtColumn(Screen& screen, int column, std::string_view text) {
  screen.tabTo(column);
  screen.writeText(text);
}

void writeInsertionLossHeader(const ResultsContext& context) {
  Screen& screen = context.console.screen;
  const JobSpec& job = context.job;
  const auto& connectors = context.catalogue.connectors;
  writeAtColumn(screen, 32, "tm");
  screen.lineEnd();
  writeAtColumn(screen, 17, "Z A R I R U Z E     (Insertion Loss Calculator)");
  screen.lineEnd();
  screen.writeText(context.texts.doubleRule);
  screen.lineEnd();
  // The job's connector numbers index the catalogue's list directly, so they must lie within it.
  writeAtColumn(screen, 15,
                "CONNECTOR #1: " + connectors[static_cast<std::size_t>(job.connector1)].name);
  writeAtColumn(screen, 45, "FREQUENCY:    " + frequencyWithUnit(job));
  screen.lineEnd();
  writeAtColumn(screen, 15,
                "CONNECTOR #2: " + connectors[static_cast<std::size_t>(job.connector2)].name);
  screen.tabTo(45);
  writeCableLength(screen, "CABLE LENGTH:", job);
  screen.lineEnd();
  screen.writeText(context.texts.doubleRule);
  screen.lineEnd();
  writeColumnHeadings(screen, context.mode, job.lengthUnit, context.texts);
}

void writeAttenuationHeader(const ResultsContext& context) {
  Screen& screen = context.console.screen;
  const JobSpec& job = context.job;
  writeAtColumn(screen, 29, "Attenuation Calculator");
  screen.lineEnd();
  // The second lineEnd moves past row 2 without writing, so after a redraw the row still shows its
  // earlier contents.
  screen.lineEnd();  // row 2 is left as it is
  writeAtColumn(screen, 10, "FREQUENCY:    " + frequencyWithUnit(job));
  screen.tabTo(50);
  writeCableLength(screen, "CABLE LENGTH: ", job);
  screen.lineEnd();
  screen.writeText(context.texts.doubleRule);
  screen.lineEnd();
  writeColumnHeadings(screen, context.mode, job.lengthUnit, context.texts);
}

// Each layout has its own fixed place for the prompt, set with locate, so it does not depend on
// where the table ended.
void writePrompt(const ResultsContext& context, ResultsPage page) {
  Screen& screen = context.console.screen;
  if (context.mode == CalcMode::InsertionLossMode) {
    screen.locate(24, 25);
    screen.writeText("Do another (Y/N) - (P)rint table");
  } else if (page == ResultsPage::First) {
    screen.locate(25, 1);
    screen.writeText("      Do another (Y/N) - (P)rint table - (H)igh temperature + 75 ohm cables");
  } else {
    screen.locate(19, 14);
    screen.writeText("Do another (Y/N) - (P)rint table - (R)epeat first page");
  }
}

// Keys that do not apply are ignored and the wait goes on: H counts only on the first attenuation
// page, R only on the second, and neither in insertion loss mode.
Step runPrompt(const ResultsContext& context, ResultsPage& page) {
  const bool attenuation = context.mode == CalcMode::AttenuationMode;
  for (;;) {
    const std::string key = context.console.keyboard.nextKey();
    if (key == "Y" || key == "y") return Step::JobEntry;
    if (key == "N" || key == "n") return Step::Menu;
    if (key == "P" || key == "p") return Step::Print;
    if ((key == "H" || key == "h") && attenuation && page == ResultsPage::First) {
      // The page is changed before returning, so the next showing draws the other one.
      page = ResultsPage::Second;
      return Step::Results;
    }
    if ((key == "R" || key == "r") && attenuation && page == ResultsPage::Second) {
      page = ResultsPage::First;
      return Step::Results;
    }
  }
}

}  // namespace

// Clearing matters when the page changes: the second attenuation page has its prompt on row 19,
// and rows of the first page would otherwise remain below it.
Step showResults(const ResultsContext& context, ResultsPage& page) {
  setNormalColours(context.console.screen, context.colours);
  context.console.screen.clearScreen();
  return redrawResults(context, page);
}

Step redrawResults(const ResultsContext& context, ResultsPage& page) {
  Screen& screen = context.console.screen;
  setNormalColours(screen, context.colours);
  screen.locate(1, 1);
  if (context.mode == CalcMode::InsertionLossMode) {
    writeInsertionLossHeader(context);
  } else {
    writeAttenuationHeader(context);
  }
  const CableRange range = cablesShown(context.mode, page);
  for (int cable = range.first; cable <= range.last; ++cable) {
    // The first cable shown is left out of the test, so no blank line comes between the headings
    // and the table.
    if (startsGroup(cable) && cable != range.first) {
      screen.writeText(context.texts.screenBlankLine);
      screen.lineEnd();
    }
    writeResultRow(screen, computeResultRow(context.catalogue, context.job, context.mode, cable),
                   context.mode);
  }
  // No lineEnd follows the rule, because the prompt places the cursor itself.
  screen.writeText(context.texts.doubleRule);
  writePrompt(context, page);
  return runPrompt(context, page);
}

}  // namespace quillons
