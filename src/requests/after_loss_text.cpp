/*
 * Writes the blocks of text that stand under a result table: the notes on the rating marks, the
 * load's figures and the delays. writeAfterLossText first looks over the rows to see which parts
 * are needed, gathers them in one TextDevice and sends its text to the stream at the end. The
 * blocks pair table.rows with table.afterLossRows by index, so the two must have the same length
 * and order. ratingText makes the marks that the notes explain.
 */
#include "requests/after_loss_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "requests/after_loss_fields.h"
#include "requests/cable_source.h"
#include "requests/text_device.h"

namespace quillons {
namespace {

bool anyRatingState(const ResultTable& table, RatingState state) {
  return std::any_of(table.afterLossRows.begin(), table.afterLossRows.end(),
                     [&](const RowAfterLoss& row) {
                       // A cable without a rating matches neither state, so it brings no note.
                       return row.cable.rating && row.cable.rating->state == state;
                     });
}

bool anyDelay(const ResultTable& table) {
  return std::any_of(
      table.afterLossRows.begin(), table.afterLossRows.end(),
      [](const RowAfterLoss& row) { return row.cable.electricalLength.has_value(); });
}

// A load given by its return loss shows both forms: 14.5 dB gives |G| = 0.188 and (1 + 0.188) / (1
// - 0.188) = 1.46, so the heading reads "SWR 1.46:1 (return loss 14.5 dB)".
std::string loadHeading(const LoadRequest& load) {
  std::string heading = fmt::format("WITH A LOAD OF SWR {}", swrText(load.swr));
  if (load.returnLossDb) heading += fmt::format(" (return loss {} dB)", *load.returnLossDb);
  return heading;
}

// Call this only when the table has a load, as the heading reads it without a check.
void writeLoadBlock(TextDevice& device, const ResultTable& table, const CableSet& cables) {
  const bool powers = table.powerWatts.has_value();
  device.lineEnd();
  device.writeText(loadHeading(*table.afterLoss.load));
  device.lineEnd();
  // The widths here are repeated in the lines below and must change together with them. The
  // heading takes the power columns from the table, the lines from their own figures.
  device.writeText(
      fmt::format("   {:<12}{:>11}{:>10}{:>10}", "Cable", "Loss dB", "Added dB", "Input SWR") +
      (powers ? fmt::format("{:>15}{:>15}", "Reflected W", "To load W") : ""));
  device.lineEnd();
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const std::optional<LoadFigures>& load = table.afterLossRows[i].load;
    // A row without values has no load figures and is left out of this block.
    if (!load) continue;
    const LoadMismatch& mismatch = load->mismatch;
    std::string line = fmt::format(
        "   {:<12}{:>11}{:>10}{:>10}", markedName(cables, table.rows[i].cableNumber, table.mode),
        hundredthsText(mismatch.totalLossWithLoad), hundredthsText(mismatch.mismatchLoss),
        swrText(mismatch.inputSwr));
    if (load->powers)
      line += fmt::format("{:>15.4f}{:>15.4f}", load->powers->reflectedWatts,
                          load->powers->toLoadWatts);
    device.writeText(line);
    device.lineEnd();
  }
}

void writeDelayBlock(TextDevice& device, const ResultTable& table, const CableSet& cables) {
  device.lineEnd();
  device.writeText("DELAY AND ELECTRICAL LENGTH");
  device.lineEnd();
  device.writeText(fmt::format("   {:<12}{:>8}{:>14}{:>16}{:>14}", "Cable", "VF", "Delay ns",
                               "Degrees", "Wavelengths"));
  device.lineEnd();
  bool fromCommandLine = false;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const CableFigures& figures = table.afterLossRows[i].cable;
    if (!figures.electricalLength) continue;
    const bool given = figures.velocityFactor->source == VelocityFactorSource::CommandLine;
    fromCommandLine = fromCommandLine || given;
    // The value takes seven places and the mark one, which together fill the eight of the "VF"
    // heading, so a star does not push the later columns aside.
    const ElectricalLength& electrical = *figures.electricalLength;
    device.writeText(fmt::format("   {:<12}{:>7}{}{:>14.2f}{:>16.2f}{:>14.2f}",
                                 markedName(cables, table.rows[i].cableNumber, table.mode),
                                 csvNumber(figures.velocityFactor->value), given ? '*' : ' ',
                                 electrical.delayNs, electrical.degrees, electrical.wavelengths));
    device.lineEnd();
  }
  // The footnote is written once, and only if a line above carries the star.
  if (fromCommandLine) {
    device.writeText("   * velocity factor from --velocity-factor, not from the catalogue");
    device.lineEnd();
  }
}

}  // namespace

// No rating and a power within it both give an empty string, so a caller can append the result
// without a test. The rated watts are read only in the Over state, which must have them.
std::string ratingText(const CableFigures& figures) {
  if (!figures.rating) return "";
  switch (figures.rating->state) {
    case RatingState::Over:
      return fmt::format("  ! over {:.2f} W", *figures.rating->ratedWatts);
    case RatingState::NotCovered:
      return "  ? not rated at this frequency";
    case RatingState::Within:
      break;
  }
  return "";
}

void writeAfterLossText(std::ostream& out, const ResultTable& table, const CableSet& cables) {
  TextDevice device;
  if (anyRatingState(table, RatingState::Over)) {
    device.writeText("   ! The power in is above the cable's average power rating at this");
    device.lineEnd();
    device.writeText("     frequency: a warning, the figures stand.");
    device.lineEnd();
  }
  if (anyRatingState(table, RatingState::NotCovered)) {
    device.writeText("   ? The cable's power rating does not reach this frequency: unchecked.");
    device.lineEnd();
  }
  // The load's block follows from the request, the delay's from the rows, because a velocity
  // factor can come from the catalogue without any option.
  if (table.afterLoss.load) writeLoadBlock(device, table, cables);
  if (anyDelay(table)) writeDelayBlock(device, table, cables);
  out << device.text();
}

}  // namespace quillons
