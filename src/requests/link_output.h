#pragma once

#include <ostream>

#include "calc/cable_set.h"
#include "requests/link.h"
#include "requests/table_output.h"

namespace quillons {

// The link in text, CSV or JSON. The JSON holds the link's own fields (frequency, segments with
// cable, length and connectors, losses, power) in the form readLinkFile reads back, and beside
// them the results.
void writeLink(std::ostream& out, const LinkResult& link, const CableSet& cables, Format format);

}  // namespace quillons
