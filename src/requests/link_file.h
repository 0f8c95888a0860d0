#pragma once

#include <string_view>

#include "calc/cable_set.h"
#include "requests/link.h"

namespace quillons {

// A link from the text of a JSON file (source names it in a refusal), with the fields of the
// command line:
//   {"frequency": "2400", "power": "100W",
//    "segments": [{"cable": "SQ10P-50", "length": "50ft", "connectors": ["N", "SMA"]}, ...],
//    "losses": [{"db": 0.4, "label": "lightning arrester"},
//               {"db": [{"mhz": 100, "db": 0.2}, {"mhz": 6000, "db": 0.9}], "label": "filter"}]}
// A frequency, a length or a power may also be a bare number (MHz, feet, watts), a cable a number
// and the connectors one text "N,SMA". The results that writeLink writes beside them are not read;
// any other field is refused, so that a misspelt one never leaves part of a link out. The first
// problem refuses the file with InputError. A loss's db is a number, or its points in increasing
// frequency. Across frequency (acrossFrequency) the file may leave out its frequency, and the link
// is computed and checked at the sweep's frequencies by the caller.
LinkRequest readLinkFile(std::string_view text, std::string_view source, const CableSet& cables,
                         bool acrossFrequency = false);

}  // namespace quillons
