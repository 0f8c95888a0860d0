#pragma once

#include "base/fixed_texts.h"
#include "calc/calc_mode.h"
#include "catalogue/catalogue.h"
#include "console/colour_scheme.h"
#include "console/console.h"

namespace quillons {

// What job entry draws with and reads from.
struct EntryContext {
  Console console;
  const ColourScheme& colours;
  const FixedTexts& texts;
  const Catalogue& catalogue;
};

// Clears all 25 rows in normal colours and draws the fixed parts of the entry screen.
void drawEntryFrame(const EntryContext& context, CalcMode mode);
// The entry box on rows 3-7 with its shadow; leaves the box colours current.
void drawEntryBox(const EntryContext& context);
// Blanks the three inner rows of the entry box; leaves the box colours current.
void clearEntryBox(const EntryContext& context);

}  // namespace quillons
