#pragma once

#include <ostream>

#include "catalogue/catalogue.h"
#include "cli/table_output.h"

namespace quillons {

// The cables: number, both names, maximum frequency, VSWR group.
void writeCables(std::ostream& out, const Catalogue& catalogue, Format format);
// The connectors with their limits, and which cable each is offered on.
void writeConnectors(std::ostream& out, const Catalogue& catalogue, Format format);

// Whether connector c is offered on cable (VSWR group) g at all.
bool offered(const Catalogue& catalogue, int group, int connector);

}  // namespace quillons
