/*
 * Checks the exact columns of a result row on both devices. Each test builds a row by hand, writes
 * it to a screen or through a printer to a recording port, and compares it with a line assembled
 * from column and text pairs. The two outputs differ in their ends: the screen's text is trimmed,
 * the printer's keeps its blanks and the line end.
 */
#include "report/result_row_writer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "console/screen.h"
#include "printer/printer.h"
#include "testing/recording_port.h"

namespace quillons {
namespace {

// The status is left at its default, with which the row prints its numbers; the message test sets
// it afterwards.
ResultRow valuesRow(float per100, float total, float insertionLoss, float efficiency) {
  ResultRow row;
  row.cableNumber = 1;
  row.name = "SQ10P-50";
  row.attenuationPer100 = per100;
  row.totalAttenuation = total;
  row.insertionLoss = insertionLoss;
  row.efficiency = efficiency;
  return row;
}

// A line with each text starting at its column.
std::string placed(std::initializer_list<std::pair<int, std::string>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    // Pads with blanks up to the column before the text: column 4 gives a length of 3. A column
    // inside the text already placed would cut that text off, so the items must run from left to
    // right without overlapping.
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

std::string printed(const ResultRow& row, CalcMode mode) {
  RecordingPort port;
  Printer printer(port);
  writeResultRow(printer, row, mode);
  return port.bytes();
}

std::string shown(const ResultRow& row, CalcMode mode) {
  Screen screen;
  screen.locate(10, 1);
  writeResultRow(screen, row, mode);
  // One row down from 10 shows that the row ended its line exactly once.
  EXPECT_EQ(screen.cursor().row, 11);
  std::string text = screen.row(10);
  // A row of blanks alone gives npos, and npos + 1 wraps to 0, so the whole text is erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

TEST(WriteResultRow, InsertionLossColumns) {
  const ResultRow row = valuesRow(9.64f, 4.82f, 4.92f, 32.21f);
  const std::string expected =
      placed({{4, "SQ10P-50"}, {20, "  9.64"}, {38, "  4.82"}, {53, "  4.92"}, {68, " 32.21"}});
  EXPECT_EQ(shown(row, CalcMode::InsertionLossMode), expected);
  EXPECT_EQ(printed(row, CalcMode::InsertionLossMode), expected + "\r\n");
}

TEST(WriteResultRow, AttenuationColumns) {
  const ResultRow row = valuesRow(6, 6, 6, 25.12f);
  const std::string expected =
      placed({{4, "SQ10P-50"}, {25, "  6.00"}, {47, "  6.00"}, {70, " 25.12"}});
  EXPECT_EQ(shown(row, CalcMode::AttenuationMode), expected);
  EXPECT_EQ(printed(row, CalcMode::AttenuationMode), expected + "\r\n");
}

TEST(WriteResultRow, OverflowMovesTheNextFieldOfItsPatternOnly) {
  // The total needs eight characters where the pattern has six, but it is the last of its pair, so
  // the insertion loss stays at 53. That one overflows as well and is the first of its pair, so it
  // pushes the efficiency from 68 to 70.
  const ResultRow row = valuesRow(12.3f, 1234.56f, 1236.7f, 0);
  // The second pattern starts in its own column again.
  EXPECT_EQ(
      shown(row, CalcMode::InsertionLossMode),
      placed(
          {{4, "SQ10P-50"}, {20, " 12.30"}, {38, "%1234.56"}, {53, "%1236.70"}, {70, "  0.00"}}));
  EXPECT_EQ(shown(valuesRow(12.3f, 1234.56f, 0, 0), CalcMode::AttenuationMode),
            placed({{4, "SQ10P-50"}, {25, " 12.30"}, {47, "%1234.56"}, {70, "  0.00"}}));
}

TEST(WriteResultRow, MessagesStandAtColumn25) {
  // The numbers are filled in to show that they stay off the line once the status is not Values.
  ResultRow tooHigh = valuesRow(1, 2, 3, 4);
  tooHigh.status = RowStatus::FrequencyTooHigh;
  const std::string tooHighText = "FREQUENCY TOO HIGH" + std::string(33, ' ');
  tooHigh.message = tooHighText;
  // The printer must pass on the message's 33 trailing blanks; the screen check further down has
  // them trimmed.
  EXPECT_EQ(printed(tooHigh, CalcMode::AttenuationMode),
            "   SQ10P-50             FREQUENCY TOO HIGH" + std::string(33, ' ') + "\r\n");
  ResultRow unavailable = tooHigh;
  unavailable.status = RowStatus::ConnectorNotAvailable;
  const std::string unavailableText = "CONNECTOR #2 NOT AVAILABLE" + std::string(28, ' ');
  unavailable.message = unavailableText;
  EXPECT_EQ(shown(unavailable, CalcMode::InsertionLossMode),
            "   SQ10P-50             CONNECTOR #2 NOT AVAILABLE");
}

}  // namespace
}  // namespace quillons
