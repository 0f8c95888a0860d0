/*
 * Tells the user's own cables from the built-in ones in what is printed, and loads them from a
 * file. loadUserCatalogue reads the whole file as text, has it parsed against the built-in
 * catalogue and throws if anything was wrong.
 */
#include "cli/cable_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillons {

std::string_view sourceName(const CableSet& cables, int cable) {
  return cables.isUser(cable) ? "user" : "built-in";
}

bool showsSource(const CableSet& cables) {
  return cables.user() != nullptr;
}

std::string markedName(const CableSet& cables, int cable, CalcMode mode) {
  std::string name(cables.name(cable, mode));
  if (cables.isUser(cable)) name += '*';
  return name;
}

std::string userCableNote(const CableSet& cables, const std::vector<int>& listed) {
  // An empty list also gives no note. The test comes first because user() is null where no
  // catalogue was loaded.
  if (std::none_of(listed.begin(), listed.end(), [&](int cable) { return cables.isUser(cable); }))
    return "";
  return fmt::format("* your own cable, from {}: not TAVRIN catalogue data", cables.user()->source);
}

std::string readWholeFile(const std::string& path) {
  std::error_code error;
  // Some platforms open a folder as a stream and fail only on reading. An error of this query
  // counts as "not a folder", and the open below then reports the reason.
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
  // The problems found are thrown together, not just the first.
  if (!reading.problems.empty()) throw InputProblems(std::move(reading.problems));
  return std::move(reading.catalogue);
}

}  // namespace quillons
