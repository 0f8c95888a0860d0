#pragma once

#include <span>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_data.h"

namespace quillons {

// What one pass over the items gave: the tables as read, and whether the closing sentinel
// followed them. The tables keep what was read either way.
struct LoadedCatalogue {
  Catalogue catalogue;
  bool sentinelFound = false;
};

// Reads every item in one pass and checks the closing sentinel. A reader fault (too few items) is
// raised for the fault handler.
LoadedCatalogue loadCatalogue(std::span<const CatalogueItem> data = catalogueData());

// The built-in catalogue, loaded once, for the tools, tests and benchmarks that show no title
// screen. It never changes after loading.
const Catalogue& builtInCatalogue();

}  // namespace quillons
