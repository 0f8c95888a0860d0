#pragma once

#include <string>
#include <vector>

#include "calc/cable_set.h"
#include "requests/link.h"

namespace quillons {

// A link in the words of `quillons link`'s options, each text as one option's value.
struct LinkArguments {
  std::string frequency;              // --frequency
  std::vector<std::string> segments;  // each --segment, CABLE:LENGTH:CONN1,CONN2
  std::vector<std::string> losses;    // each --loss, DB:LABEL
  std::string power;                  // --power, empty for none
  AfterLossArguments afterLoss = {};  // --load-swr, --load-return-loss, --velocity-factor
  bool acrossFrequency = false;       // --from and --to in place of --frequency
};

// The link these options give, or InputError in the tool's words: a segment that cannot be read
// is named by its number.
LinkRequest linkFromArguments(const LinkArguments& arguments, const CableSet& cables);

}  // namespace quillons
