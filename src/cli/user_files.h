#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/user_catalogue.h"
#include "requests/inputs.h"
#include "requests/user_file.h"

namespace quillons {

// The files a command reads: a catalogue of the user's own cables, a link.

// Refused with every problem of a file, one line each.
class InputProblems : public InputError {
 public:
  explicit InputProblems(std::vector<std::string> problems)
      : InputError(problems.empty() ? std::string() : problems.front()),
        problems_(std::move(problems)) {}
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

// The user's catalogue file, checked whole: InputProblems with every problem found.
UserCatalogue loadUserCatalogue(const std::string& path, const Catalogue& builtIn);

}  // namespace quillons
