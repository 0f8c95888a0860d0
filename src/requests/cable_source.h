#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/cable_set.h"
#include "catalogue/catalogue.h"

namespace quillons {

// How every output tells the maker's data from the user's, so that the two never mix unseen.

// "built-in" or "user": the source field of a CSV line or a JSON row.
std::string_view sourceName(const CableSet& cables, int cable);
// Whether the outputs carry the source field: when a catalogue of the user's was given.
bool showsSource(const CableSet& cables);
// The name as a text table shows it: a user cable's with the mark after it ("WRN-400*").
std::string markedName(const CableSet& cables, int cable, CalcMode mode);
// The line under a text table that explains the mark, empty when no user cable is listed.
std::string userCableNote(const CableSet& cables, const std::vector<int>& listed);

}  // namespace quillons
