/*
 * Paints the entry screen in layers: the frame first, then the box over it, whose inside is
 * blanked between questions. The field readers write the accepted values beside the frame's
 * labels, so the label rows here and the rows used there must change together.
 */
#include "entry/entry_screen.h"

#include <string_view>

#include "console/popup_box.h"
#include "console/screen_writing.h"

namespace quillons {

void drawEntryFrame(const EntryContext& context, CalcMode mode) {
  Screen& screen = context.console.screen;
  // Must come before the clearing, which fills the screen with the current colours.
  setNormalColours(screen, context.colours);
  screen.clearScreen();
  const bool insertionLoss = mode == CalcMode::InsertionLossMode;
  if (insertionLoss) {
    writeAt(screen, 1, 21, "Ostrel TAVRIN Insertion Loss Calculator");
    writeAt(screen, 11, 33, "CONNECTOR TYPES");
    writeAt(screen, 12, 33, "---------------");
    // These numbers are what the user types and index the catalogue's connectors directly, so both
    // must keep one order.
    writeAt(screen, 13, 27, "1) TYPE N        5) 7/8\" EIA");
    writeAt(screen, 14, 27, "2) SMA           6) 7/16 DIN");
    writeAt(screen, 15, 27, "3) TNC           7) UHF");
    writeAt(screen, 16, 27, "4) TYPE F");
  } else {
    writeAt(screen, 1, 22, "Ostrel TAVRIN Attenuation Calculator");
  }
  writeAt(screen, 18, 1, context.texts.singleRule);
  writeAt(screen, 19, 27, "FREQUENCY:");
  if (insertionLoss) {
    writeAt(screen, 20, 27, "CONNECTOR #1:");
    writeAt(screen, 21, 27, "CONNECTOR #2:");
  }
  writeAt(screen, 22, 27, "LENGTH:");
  writeAt(screen, 23, 1, context.texts.doubleRule);
  writeAt(screen, 24, 38, "(Q)uit");
}

void drawEntryBox(const EntryContext& context) {
  drawPopupBox(context.console.screen, 3, PopupStyle::InfoStyle, context.colours);
}

void clearEntryBox(const EntryContext& context) {
  Screen& screen = context.console.screen;
  setBoxColours(screen, context.colours);
  for (int row = 4; row <= 6; ++row) writeAt(screen, row, 11, context.texts.boxBlankLine);
}

}  // namespace quillons
