/*
 * Lays out the result table for either kind of output device, so screen and paper get the same
 * columns. The headings and the rows hold their column numbers separately: a column moved in one
 * must be moved in the other, and in the underline text, to stay aligned. Both functions leave the
 * device at the start of a new line, ready for the next row.
 */
#include "report/result_row_writer.h"

#include <string>
#include <string_view>

namespace quillons {
namespace {

void writeAtColumn(OutputDevice& device, int column, std::string_view text) {
  device.tabTo(column);
  device.writeText(text);
}

}  // namespace

// Writes from where the device stands and leaves the line open; the caller chooses the column and
// ends the line.
void writeCableLength(OutputDevice& device, std::string_view label, const JobSpec& job) {
  device.writeText(label);
  device.writePlainNumber(job.lengthValue);
  device.writeText(shortUnitText(job.lengthUnit));
}

void writeColumnHeadings(OutputDevice& device, CalcMode mode, LengthUnit unit,
                         const FixedTexts& texts) {
  const std::string per100 = "dB PER 100 " + std::string(shortUnitText(unit));
  if (mode == CalcMode::InsertionLossMode) {
    writeAtColumn(device, 1, "     OSTREL");
    writeAtColumn(device, 18, " ATTENUATION");
    writeAtColumn(device, 36, "ATTENUATION");
    writeAtColumn(device, 50, "  INSERTION");
    writeAtColumn(device, 66, "EFFICIENCY");
    device.lineEnd();
    writeAtColumn(device, 1, "   CABLE TYPE");
    writeAtColumn(device, 18, per100);
    writeAtColumn(device, 36, " dB TOTAL");
    writeAtColumn(device, 50, "LOSS TOTAL dB");
    writeAtColumn(device, 66, "IN PERCENT");
    device.lineEnd();
    writeAtColumn(device, 1, texts.insertionLossColumnUnderline);
  } else {
    writeAtColumn(device, 1, "     OSTREL");
    writeAtColumn(device, 23, " ATTENUATION");
    writeAtColumn(device, 45, "ATTENUATION");
    writeAtColumn(device, 68, "EFFICIENCY");
    device.lineEnd();
    writeAtColumn(device, 1, "   CABLE TYPE");
    writeAtColumn(device, 23, per100);
    writeAtColumn(device, 45, " dB TOTAL");
    writeAtColumn(device, 68, "IN PERCENT");
    device.lineEnd();
    writeAtColumn(device, 1, texts.attenuationColumnUnderline);
  }
  device.lineEnd();
}

void writeResultRow(OutputDevice& device, const ResultRow& row, CalcMode mode) {
  device.tabTo(4);
  device.writeText(row.name);
  const bool insertionLoss = mode == CalcMode::InsertionLossMode;
  if (row.status != RowStatus::Values) {
    // Messages start at column 25 in both modes, although insertion-loss values start at 20.
    device.tabTo(25);
    device.writeText(row.message);
  } else if (insertionLoss) {
    device.tabTo(20);
    // The gap inside the pattern sets the second column: 6 characters from column 20 and 12 blanks
    // put the total at 38.
    device.writeFormatted("###.##            ###.##",
                          {row.attenuationPer100, row.totalAttenuation});
    // A fresh tab keeps an overflow in the first pair from shifting this one. A total of 1234.56
    // prints as %1234.56 in columns 38 to 45, and the insertion loss still starts at 53.
    device.tabTo(53);
    device.writeFormatted("###.##         ###.##", {row.insertionLoss, row.efficiency});
  } else {
    device.tabTo(25);
    // Here 6 characters and 16 blanks from column 25 put the total at 47.
    device.writeFormatted("###.##                ###.##",
                          {row.attenuationPer100, row.totalAttenuation});
    device.tabTo(70);
    device.writeFormatted("###.##", {row.efficiency});
  }
  device.lineEnd();
}

}  // namespace quillons
