#pragma once

#include <nlohmann/json.hpp>

#include "calc/cable_set.h"

namespace quillons {

// One cable as a catalogue file gives it: what readUserCatalogue reads (name, maxFrequencyMhz,
// vswrGroup, attenuation), and beside it the number, both names and the source, which it skips.
// Every number is the shortest decimal that reads back as the float the calculation uses, so a
// built-in cable's entry, renamed and read as a user cable, gives the same numbers.
nlohmann::ordered_json catalogueEntry(const CableSet& cables, int cable);

}  // namespace quillons
