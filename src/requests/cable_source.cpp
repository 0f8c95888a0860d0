/*
 * Labels cables by origin for CSV, JSON and text output; each function asks the CableSet afresh
 * and keeps no state.
 */
#include "requests/cable_source.h"

#include <fmt/format.h>

#include <algorithm>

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
  if (std::none_of(listed.begin(), listed.end(), [&](int cable) { return cables.isUser(cable); }))
    return "";
  // Past the early return a listed cable is the user's, so user() is expected to point at a
  // catalogue here.
  return fmt::format("* your own cable, from {}: not TAVRIN catalogue data", cables.user()->source);
}

}  // namespace quillons
