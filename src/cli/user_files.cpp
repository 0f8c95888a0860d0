/*
 * Reads a user's catalogue file and returns its cables, or throws all problems found together if
 * there is even one.
 */
#include "cli/user_files.h"

namespace quillons {

UserCatalogue loadUserCatalogue(const std::string& path, const Catalogue& builtIn) {
  UserCatalogueReading reading = readUserCatalogue(readWholeFile(path), path, builtIn);
  if (!reading.problems.empty()) throw InputProblems(std::move(reading.problems));
  return std::move(reading.catalogue);
}

}  // namespace quillons
