/*
 * Lays a three-line alert over the entry box, waits, then puts the empty box back so that the
 * caller can ask again. The two public functions only compose the texts.
 */
#include "entry/alert_boxes.h"

#include <array>
#include <string>

#include "console/popup_box.h"

namespace quillons {
namespace {

void showAlert(const EntryContext& context, const std::array<std::string, 3>& lines) {
  Screen& screen = context.console.screen;
  drawPopupBox(screen, 3, PopupStyle::AlertStyle, context.colours);
  for (int i = 0; i < 3; ++i) {
    // Rows 4 to 6 are the inner rows of the box.
    screen.locate(4 + i, 16);
    screen.writeText(lines[static_cast<std::size_t>(i)]);
    screen.lineEnd();
  }
  context.console.keyboard.waitForEnter();
  drawEntryBox(context);
}

}  // namespace

void showFrequencyRangeBox(const EntryContext& context) {
  showAlert(context,
            {"         SELECTED FREQUENCY MUST BE WITHIN", "                 0.5 - 20,000 MHz",
             "             PRESS ENTER TO TRY AGAIN."});
}

void showConnectorFrequencyBox(const EntryContext& context, int k) {
  // k indexes the table directly, with no 1 taken off, and is not checked here.
  const ConnectorType& connector = context.catalogue.connectors[static_cast<std::size_t>(k)];
  showAlert(context,
            {"     SELECTED FREQUENCY TOO HIGH FOR " + connector.name,
             "MAXIMUM FREQUENCY FOR THIS CONNECTOR IS " + connector.maxFrequencyText + " MHz",
             "          PRESS ENTER TO TRY ANOTHER."});
}

}  // namespace quillons
