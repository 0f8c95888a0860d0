#pragma once

#include <ostream>

#include "calc/cable_set.h"
#include "catalogue/catalogue.h"
#include "requests/table_output.h"

namespace quillons {

// The cables: number, both names, maximum frequency, VSWR group, and the user's cables after the
// built-in ones. The JSON is a catalogue file (catalogueEntry), which --catalogue reads.
void writeCables(std::ostream& out, const CableSet& cables, Format format);
// The connectors with their limits, and which cable each is offered on: a user cable with a VSWR
// group on what its group offers.
void writeConnectors(std::ostream& out, const CableSet& cables, Format format);

}  // namespace quillons
