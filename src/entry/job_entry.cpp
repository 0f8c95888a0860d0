/*
 * Asks the questions of a job one after the other in a single box and copies each accepted answer
 * to the frame. Each reader loops until its value passes the rules or the user quits, and a false
 * result ends the entry at once. Answers gather in a copy of the job, which replaces the caller's
 * only after the last one. The readers switch between box colours for questions and normal colours
 * for the frame.
 */
#include "entry/job_entry.h"

#include <chrono>
#include <string>
#include <string_view>

#include "calc/job_rules.h"
#include "console/screen_writing.h"
#include "entry/alert_boxes.h"
#include "entry/line_editor.h"

namespace quillons {
namespace {

using namespace std::chrono_literals;

// Long enough to see the last echo before the results replace the entry screen.
constexpr auto pauseBeforeResults = 200ms;

// The empty test comes first because back() on an empty string is undefined, and ENTER in an empty
// field gives one.
bool endsWithEither(const std::string& text, char upper, char lower) {
  return !text.empty() && (text.back() == upper || text.back() == lower);
}

// Returns false when the user quit.
bool readFrequency(const EntryContext& context, JobSpec& job) {
  Screen& screen = context.console.screen;
  for (;;) {
    // The prompts are written inside the loop because an alert leaves the box empty.
    writeAt(screen, 4, 12, "ENTER FREQUENCY BETWEEN 0.5 - 20,000 IN MHz:");
    writeAt(screen, 6, 12, "(Default is MHz. Enter frequency and G for GHz.)");
    const FieldEdit edit = editField(context.console, 4, 57, 7, SuffixMode::Frequency);
    if (edit.quit) return false;

    const bool gigahertz = endsWithEither(edit.text, 'G', 'g');
    const FrequencyUnit unit = gigahertz ? FrequencyUnit::GHz : FrequencyUnit::MHz;
    // For "2.5G" the value is 2.5 and the unit GHz; the range is then checked in megahertz,
    // whichever unit was typed.
    const float mhz = megahertzOf(fieldValue(edit.text), unit);
    if (!frequencyInRange(mhz)) {
      showFrequencyRangeBox(context);
      continue;
    }
    job.frequencyMhz = mhz;
    job.frequencyUnit = unit;
    // The unit is kept apart, so "2.5G" is stored as "2.5".
    job.frequencyText = gigahertz ? edit.text.substr(0, edit.text.size() - 1) : edit.text;
    setNormalColours(screen, context.colours);
    writeAt(screen, 19, 48, frequencyWithUnit(job));
    return true;
  }
}

// Connector n (1 or 2) into connector; returns false when the user quit.
bool readConnector(const EntryContext& context, int n, float frequencyMhz, int& connector) {
  Screen& screen = context.console.screen;
  const std::string prompt = "ENTER 1-7 FOR CONNECTOR #" + std::to_string(n) + ":";
  for (;;) {
    // Removes the previous question and brings back the box colours, which the last echo replaced
    // with the normal ones.
    clearEntryBox(context);
    writeAt(screen, 5, 12, prompt);
    int k = 0;
    while (k == 0) {
      const FieldEdit edit = editField(context.console, 5, 40, 1, SuffixMode::None);
      if (edit.quit) return false;
      if (edit.text.size() == 1 && edit.text[0] >= '1' && edit.text[0] <= '7') {
        k = edit.text[0] - '0';
      } else {
        // A wrong character such as 8 fills the one-cell field and ends the edit, so it is blanked
        // before the next try.
        writeAt(screen, 5, 40, context.texts.singleBlank);
      }
    }
    const ConnectorType& type = context.catalogue.connectors[static_cast<std::size_t>(k)];
    if (!connectorCarries(type, frequencyMhz)) {
      showConnectorFrequencyBox(context, k);
      continue;
    }
    connector = k;
    setNormalColours(screen, context.colours);
    // Connector 1 goes to row 20 and connector 2 to row 21, beside their labels.
    writeAt(screen, 19 + n, 48, type.name);
    return true;
  }
}

// Returns false when the user quit.
bool readLength(const EntryContext& context, JobSpec& job) {
  Screen& screen = context.console.screen;
  clearEntryBox(context);
  writeAt(screen, 4, 12, "ENTER CABLE LENGTH:");
  writeAt(screen, 6, 12, "(Default is feet. Enter length and M for meters.)");
  for (;;) {
    const FieldEdit edit = editField(context.console, 4, 32, 5, SuffixMode::Length);
    if (edit.quit) return false;
    const float value = fieldValue(edit.text);
    if (!lengthAccepted(value)) {
      // No alert is shown here, so the prompts still stand and only the five cells of the field
      // need blanking.
      writeAt(screen, 4, 32, context.texts.boxBlankLine.substr(0, 5));
      continue;
    }
    job.lengthValue = value;
    // The value stays in the unit typed: "30M" gives 30 and Metres.
    job.lengthUnit = endsWithEither(edit.text, 'M', 'm') ? LengthUnit::Metres : LengthUnit::Feet;
    screen.locate(22, 47, 0);
    setNormalColours(screen, context.colours);
    screen.writePlainNumber(job.lengthValue);
    screen.writeText(longUnitText(job.lengthUnit));
    return true;
  }
}

}  // namespace

Step runJobEntry(const EntryContext& context, CalcMode mode, JobSpec& job) {
  drawEntryFrame(context, mode);
  drawEntryBox(context);

  JobSpec entered = job;  // connectors not asked in attenuation mode keep their earlier values
  if (!readFrequency(context, entered)) return Step::Menu;
  if (mode == CalcMode::InsertionLossMode) {
    if (!readConnector(context, 1, entered.frequencyMhz, entered.connector1)) return Step::Menu;
    if (!readConnector(context, 2, entered.frequencyMhz, entered.connector2)) return Step::Menu;
  }
  if (!readLength(context, entered)) return Step::Menu;
  context.console.keyboard.pause(pauseBeforeResults);

  // Derived on the copy, so the caller gets the answers and what follows from them in one step.
  deriveGridAndClass(context.catalogue, entered);
  job = entered;
  return Step::Results;
}

}  // namespace quillons
