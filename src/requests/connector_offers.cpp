/*
 * Words the refusal of a row whose connectors have no VSWR. Each end the row reports is sorted by
 * whether the cable's VSWR group has any value for its connector, and each of the two lists
 * becomes a clause of one sentence. An end that is not reported is left out.
 */
#include "requests/connector_offers.h"

#include <fmt/format.h>

#include <vector>

namespace quillons {
namespace {

// The number is both what the text shows and the end's bit in the row's unavailableCode.
struct End {
  int number;  // 1 or 2
  int connector;
};

// "connector #2 (SMA)", "connectors #1 and #2 (SMA)", "connectors #1 (TYPE F) and #2 (SMA)".
std::string endsText(const Catalogue& catalogue, const std::vector<End>& ends) {
  const auto name = [&](const End& end) {
    return catalogue.connectors[static_cast<std::size_t>(end.connector)].name;
  };
  // The list holds one end or both, the first end first, so two ends are always #1 and #2.
  if (ends.size() == 1) return fmt::format("connector #{} ({})", ends[0].number, name(ends[0]));
  if (ends[0].connector == ends[1].connector)
    return fmt::format("connectors #1 and #2 ({})", name(ends[0]));
  return fmt::format("connectors #1 ({}) and #2 ({})", name(ends[0]), name(ends[1]));
}

}  // namespace

bool offered(const Catalogue& catalogue, int group, int connector) {
  for (const auto& bands : catalogue.vswrGroups[static_cast<std::size_t>(group)]
                               .vswr[static_cast<std::size_t>(connector)]) {
    // A VSWR of 0 marks a band without data; one other value anywhere is enough.
    for (float value : bands) {
      if (value != 0) return true;
    }
  }
  return false;
}

std::string unavailableConnectorsText(const CableSet& cables, const JobSpec& job,
                                      const ResultRow& row, std::string_view cableWords) {
  const Catalogue& catalogue = cables.catalogue();
  const int group = cables.vswrGroup(row.cableNumber);
  std::vector<End> notOffered, notHere;
  for (const End end : {End{1, job.connector1}, End{2, job.connector2}}) {
    // Code 1 is the first end, 2 the second and 3 both.
    if ((row.unavailableCode & end.number) == 0) continue;
    (offered(catalogue, group, end.connector) ? notHere : notOffered).push_back(end);
  }
  std::string text;
  if (!notOffered.empty()) {
    text = fmt::format("{} {} not offered on {}", endsText(catalogue, notOffered),
                       notOffered.size() == 1 ? "is" : "are", cableWords);
  }
  // After a first clause the cable is already named, so this one says "there".
  if (!notHere.empty()) {
    text += fmt::format("{}{} {} no VSWR data {} at {} MHz", text.empty() ? "" : ", and ",
                        endsText(catalogue, notHere), notHere.size() == 1 ? "has" : "have",
                        text.empty() ? fmt::format("on {}", cableWords) : std::string("there"),
                        job.frequencyMhz);
  }
  return text;
}

}  // namespace quillons
