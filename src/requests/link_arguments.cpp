/*
 * Turns the option texts of a link into a LinkRequest, or throws InputError at the first text that
 * fails. Missing options are refused before anything is parsed; then the frequency, segments,
 * losses, power and load are read in that order.
 */
#include "requests/link_arguments.h"

#include <fmt/format.h>

namespace quillons {

LinkRequest linkFromArguments(const LinkArguments& arguments, const CableSet& cables) {
  if (arguments.frequency.empty() && !arguments.acrossFrequency)
    throw InputError("link needs --frequency, or a --file");
  if (arguments.segments.empty()) throw InputError("link needs a --segment for each assembly");
  LinkRequest request;
  // Across frequency each frequency of the sweep is given to the link in turn.
  if (!arguments.acrossFrequency) request.frequency = parseFrequency(arguments.frequency);
  for (std::size_t i = 0; i < arguments.segments.size(); ++i) {
    try {
      request.segments.push_back(parseSegment(arguments.segments[i], cables));
    } catch (const InputError& error) {
      throw InputError(fmt::format("segment {}: {}", i + 1, error.what()));
    }
  }
  // Losses get no number in a refusal, unlike segments, because parseFixedLoss names the option
  // itself.
  for (const std::string& loss : arguments.losses) request.losses.push_back(parseFixedLoss(loss));
  if (!arguments.power.empty()) {
    request.powerText = arguments.power;
    request.powerWatts = parsePowerWatts(arguments.power);
  }
  request.afterLoss = afterLossFromArguments(arguments.afterLoss);
  request.afterLossText = arguments.afterLoss;
  return request;
}

}  // namespace quillons
