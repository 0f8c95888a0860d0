/*
 * Prints a whole report from top to bottom: the heading of the mode, a row for each cable of the
 * mode, the closing note and the address block. Everything goes straight to the printer in order,
 * with no page built up first, so a fault leaves what was already sent on the paper. The small
 * helpers place text by column, and the row writer supplies the parts that the screen shares.
 */
#include "report/report_writer.h"

#include <array>
#include <string>
#include <string_view>

#include "base/notices.h"
#include "base/version.h"
#include "calc/job_rules.h"
#include "calc/loss.h"
#include "report/result_row_writer.h"

namespace quillons {
namespace {

// The size is part of the layout: a fifteenth string would not compile, while removing one without
// lowering the 14 would print an extra blank line at the end. The empty strings are the blank
// lines between paragraphs.
constexpr std::array<std::string_view, 14> closingNote = {
    "    Attenuation calculations are based on nominal specifications. Insertion",
    "    loss calculations include the nominal attenuation, the cable reflective",
    "    losses, and the connector losses. Because insertion loss calculations",
    "    include reflective losses, premium low VSWR cable is assumed because it",
    "    provides a maximum guaranteed VSWR.",
    "",
    "    You should note that your actual measurements may differ from these",
    "    calculations due to the accuracy of the measuring equipment. On shorter",
    "    lengths where the insertion loss is less than 1.0 dB, the equipment",
    "    accuracy can contribute significantly to the total measurement.",
    "",
    "    If you should have any questions, please contact Ostrel Corporation for",
    "    more information.",
    "",
};

void lineAt(Printer& printer, int column, std::string_view text) {
  printer.tabTo(column);
  printer.writeText(text);
  printer.lineEnd();
}

// Leaves the line open, unlike lineAt, so that the next item can go further right on the same
// line.
void at(Printer& printer, int column, std::string_view text) {
  printer.tabTo(column);
  printer.writeText(text);
}

void writeInsertionLossHeading(Printer& printer, const ReportJob& context,
                               const std::string& date) {
  const JobSpec& job = context.job;
  const auto& connectors = context.catalogue.connectors;
  lineAt(printer, 32, "tm");
  lineAt(printer, 17, "Z A R I R U Z E     (Insertion Loss Calculator)");
  lineAt(printer, 35, "Version " + std::string(programVersion));
  printer.lineEnd();
  lineAt(printer, 2, notices::legal.substr(1));  // the text itself starts in column 2
  lineAt(printer, 31, notices::rights);
  lineAt(printer, 13, notices::trademark);
  lineAt(printer, 1, context.texts.doubleRule);
  lineAt(printer, 30, "FREQUENCY:    " + frequencyWithUnit(job));
  // The job's connector numbers are used directly as indexes into the catalogue, so they must be
  // in range before a report is started.
  lineAt(printer, 30, "CONNECTOR #1: " + connectors[static_cast<std::size_t>(job.connector1)].name);
  lineAt(printer, 30, "CONNECTOR #2: " + connectors[static_cast<std::size_t>(job.connector2)].name);
  // writeCableLength neither moves to a column nor ends the line. The tab before it sets its
  // place, and the date at column 69 then shares the line and ends it.
  printer.tabTo(30);
  writeCableLength(printer, "CABLE LENGTH:", job);
  lineAt(printer, 69, date);
  lineAt(printer, 1, context.texts.singleRule);
  writeColumnHeadings(printer, context.mode, job.lengthUnit, context.texts);
}

void writeAttenuationHeading(Printer& printer, const ReportJob& context, const std::string& date) {
  const JobSpec& job = context.job;
  lineAt(printer, 22, "Ostrel TAVRIN Attenuation Calculator");
  printer.lineEnd();
  lineAt(printer, 32, "tm");
  lineAt(printer, 3,
         "printed from  Z A R I R U Z E    (Insertion Loss Calculator, Version " +
             std::string(programVersion) + ")");
  printer.lineEnd();
  // The same text as in the other heading, again without its first character, but set one column
  // further right.
  lineAt(printer, 3, notices::legal.substr(1));
  lineAt(printer, 2, std::string(notices::rights) + " " + std::string(notices::trademark));
  lineAt(printer, 1, context.texts.doubleRule);
  // Frequency, length and date share one line here, at columns 1, 32 and 69; only the date ends
  // it.
  at(printer, 1, " FREQUENCY:  " + frequencyWithUnit(job));
  printer.tabTo(32);
  writeCableLength(printer, "CABLE LENGTH: ", job);
  lineAt(printer, 69, date);
  lineAt(printer, 1, context.texts.singleRule);
  writeColumnHeadings(printer, context.mode, job.lengthUnit, context.texts);
}

}  // namespace

void writeReport(Printer& printer, const ReportJob& context, const std::string& date) {
  const bool insertionLoss = context.mode == CalcMode::InsertionLossMode;
  if (insertionLoss) {
    writeInsertionLossHeading(printer, context, date);
  } else {
    writeAttenuationHeading(printer, context, date);
  }
  const CableRange cables = cablesOf(context.mode);
  // The range includes its last cable, hence the <=.
  for (int cable = cables.first; cable <= cables.last; ++cable) {
    // Asked before the row is written, so the blank line stands above the first cable of a group.
    if (startsGroup(cable)) printer.lineEnd();
    // Each row is calculated just before it is printed. A cable without values still gets its
    // line, with a message in place of the numbers.
    writeResultRow(printer, computeResultRow(context.catalogue, context.job, context.mode, cable),
                   context.mode);
  }
  lineAt(printer, 1, context.texts.doubleRule);
  for (std::string_view line : closingNote) lineAt(printer, 1, line);
  lineAt(printer, 31, "OSTREL CORPORATION");
  lineAt(printer, 29, notices::street);
  lineAt(printer, 26, notices::town);
  // The telephone line is left open, so the form feed comes directly after its text.
  at(printer, 19, notices::telephone);
  printer.writeControl('\f');
}

}  // namespace quillons
