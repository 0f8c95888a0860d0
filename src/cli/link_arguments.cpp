/*
 * Turns the text options of a link into a LinkSpec. Frequency is parsed first, then the segments
 * against the cable set, then losses and power, and the first unreadable one ends the work with an
 * InputError.
 */
#include "cli/link_arguments.h"

#include <fmt/format.h>

namespace quillons {

LinkSpec linkFromArguments(const LinkArguments& arguments, const CableSet& cables) {
  if (arguments.frequency.empty()) throw InputError("link needs --frequency, or a --file");
  if (arguments.segments.empty()) throw InputError("link needs a --segment for each assembly");
  LinkSpec spec;
  spec.frequency = parseFrequency(arguments.frequency);
  for (std::size_t i = 0; i < arguments.segments.size(); ++i) {
    try {
      spec.segments.push_back(parseSegment(arguments.segments[i], cables));
    } catch (const InputError& error) {
      // Numbered from 1, so a bad arguments.segments[1] reads "segment 2: ...".
      throw InputError(fmt::format("segment {}: {}", i + 1, error.what()));
    }
  }
  for (const std::string& loss : arguments.losses) spec.losses.push_back(parseFixedLoss(loss));
  if (!arguments.power.empty()) {
    spec.powerText = arguments.power;
    spec.powerWatts = parsePowerWatts(arguments.power);
  }
  return spec;
}

}  // namespace quillons
