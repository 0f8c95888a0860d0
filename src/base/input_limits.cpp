/*
 * Puts the limits into words for refusals and help. The numbers are formatted from the constants
 * in the header, so a changed limit changes its text as well, but the wording around them and the
 * line widths are not adjusted.
 */
#include "base/input_limits.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text_services.h"

namespace quillons {
namespace {

// Whole mebibytes only, any remainder is dropped: 4194304 >> 20 is 4.
std::string mebibytes(std::size_t bytes) {
  return fmt::format("{} MiB", bytes >> 20);
}

}  // namespace

std::string fileTooLargeProblem() {
  return fmt::format("larger than {}, the most a catalogue or link file may be",
                     mebibytes(largestFileBytes));
}

std::string fileTooLargeRefusal(std::string_view file) {
  return shownFileName(file) + ": " + fileTooLargeProblem();
}

std::string limitsHelpText() {
  // The arguments follow the order of the placeholders, and two of the same type swapped would
  // still compile. The attenuation has .2f to read 33.30, not 33.3.
  const std::string text = fmt::format(
      "Limits: a --catalogue or link --file is at most {} of JSON, nested at most {} deep. A "
      "catalogue holds at most {} cables, their attenuation 0 to {:.2f} dB per 100 ft at "
      "frequencies up to {} MHz, a velocityFactor of {} to {} and a powerRating of {} to {} W. "
      "A link has at most {} segments and {} fixed losses, labels of at "
      "most {} characters, and a total loss below {} dB; a fixed loss that changes with "
      "frequency has at most {} points, and a link across frequency at most {} frequencies. A "
      "sweep or plot has at most {} frequencies. No name or label may begin with =, +, -, "
      "@, a tab or a carriage return, which a spreadsheet would run as a formula.",
      mebibytes(largestFileBytes), deepestJsonNesting, mostUserCables, highestUserAttenuation,
      highestUserFrequencyMhz, lowestVelocityFactor, highestVelocityFactor, lowestRatedWatts,
      highestRatedWatts, mostLinkSegments, mostFixedLosses, longestLabel, largestExactResult,
      mostLossPoints, mostLinkSweepPoints, mostSweepPoints);
  // Lines of at most 79 characters, as the rest of the help.
  std::string wrapped, line;
  for (std::size_t start = 0; start < text.size();) {
    // After the last word find gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word(text.data() + start, end - start);
    // The 1 is the blank that would join the word on: a line of 74 takes a word of 4 (79) but not
    // one of 5. The check for an empty line lets a word longer than 79 stand alone instead of
    // adding a blank line before it.
    if (!line.empty() && line.size() + 1 + word.size() > 79) {
      wrapped += line + "\n";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line.append(word);
    // Steps over the blank; after the last word this is past the size and ends the loop.
    start = end + 1;
  }
  // The last line is still in hand here and goes out without a line break.
  return wrapped + line;
}

// Each within the 50 columns the help gives a description on one line.
std::string loadSwrHelpText() {
  // Comes to 46 characters with 1 and 100; the two texts below come to 49, so a limit with two
  // more digits would no longer fit there.
  return fmt::format("Load SWR at the far end, {} to {} (1.5, 1.5:1)", lowestLoadSwr,
                     highestLoadSwr);
}

std::string loadReturnLossHelpText() {
  return fmt::format("Load return loss instead, {} to {} dB (14dB)", lowestLoadReturnLossDb,
                     highestLoadReturnLossDb);
}

std::string velocityFactorHelpText() {
  return fmt::format("Velocity factor, {} to {}, for cables without one", lowestVelocityFactor,
                     highestVelocityFactor);
}

}  // namespace quillons
