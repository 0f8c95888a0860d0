#pragma once

#include <span>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_data.h"
#include "console/screen.h"

namespace quillons {

// Reads every item in one pass and checks the closing sentinel. A wrong sentinel clears the screen
// and says "ERROR READING DATA" in the current colours; the tables keep what was read. A reader
// fault (too few items) is raised for the fault handler.
Catalogue loadCatalogue(Screen& screen, std::span<const CatalogueItem> data = catalogueData());

// The built-in catalogue, loaded once, for the tools, tests and benchmarks that show no title
// screen. It never changes after loading.
const Catalogue& builtInCatalogue();

}  // namespace quillons
