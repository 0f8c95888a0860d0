#include "cli/user_files.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillons {

std::string readWholeFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw InputError(fmt::format("cannot read {}: it is a folder", path));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw InputError(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
  return text;
}

UserCatalogue loadUserCatalogue(const std::string& path, const Catalogue& builtIn) {
  UserCatalogueReading reading = readUserCatalogue(readWholeFile(path), path, builtIn);
  if (!reading.problems.empty()) throw InputProblems(std::move(reading.problems));
  return std::move(reading.catalogue);
}

}  // namespace quillons
