#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "testing/golden_session.h"

namespace quillons {
namespace {

struct Layout {
  const char* name;
  const char* keysToResults;  // the job, up to its results prompt
};

constexpr Layout insertionLoss{"insertion loss", "<ret> 2 2400<ret> 1 1 50<ret>"};
constexpr Layout attenuationSecondPage{"attenuation, second page", "<ret> 3 6000<ret> 100<ret> h"};

std::unique_ptr<GoldenSession> printing(const Layout& layout, std::size_t failAt, int errorNumber) {
  auto session = std::make_unique<GoldenSession>(std::vector<std::string>{},
                                                 std::string(layout.keysToResults) + " p <ret>");
  session->app.today = [] { return std::string("12-20-2026"); };
  if (errorNumber != 0) session->port.failAt(failAt, errorNumber);
  session->run();
  return session;
}

std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::rowCount; ++row) text += screen.row(row) + "\n";
  return text;
}

// The same characters everywhere, as screenText would compare them, without building the texts.
bool sameCharacters(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::rowCount; ++row)
    for (int column = 1; column <= Screen::columnCount; ++column)
      if (a.cell(row, column).character != b.cell(row, column).character) return false;
  return true;
}

struct FaultCase {
  const Layout* layout;
  int errorNumber;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.layout->name << ", error " << c.errorNumber;
}

class EveryByte : public testing::TestWithParam<FaultCase> {};

// A fault at every byte of the report, for each printer error: the bytes before it stay printed,
// the time-out is the system's again, and the program goes on at the same results page or, for
// an error it cannot recover from, ends with the error's report.
TEST_P(EveryByte, FaultLeavesThePrintoutTheTimeoutAndTheScreenRight) {
  const Layout& layout = *GetParam().layout;
  const int number = GetParam().errorNumber;
  auto complete = printing(layout, 0, 0);
  const std::string report = complete->port.bytes();
  ASSERT_TRUE(report.ends_with("\f"));

  if (number == errors::deviceIoError) {
    // The program ends at this error, so each byte needs a run of its own.
    for (std::size_t at = 0; at < report.size(); ++at) {
      auto s = printing(layout, at, number);
      const std::string where = std::string(layout.name) + ", byte " + std::to_string(at);
      ASSERT_EQ(s->port.bytes(), report.substr(0, at)) << where;
      ASSERT_EQ(s->port.timeout(), PrinterPort::systemTimeout) << where;
      ASSERT_TRUE(s->ended()) << where;
      ASSERT_EQ(s->end().exitStatus, 1) << where;
      ASSERT_EQ(s->end().errorReport, "quill_ex: Device I/O error (error 57)") << where;
      ASSERT_TRUE(s->screen.row(14).starts_with("There has been a fatal error with the printer"))
          << where;
      ASSERT_TRUE(s->screen.row(15).starts_with("LPT1    ")) << where;
    }
    return;
  }

  // The program comes back to the results page after the fault, so one run prints the report
  // again for each byte, each time failing at that byte: the start, the job and its results are
  // not redone. The first and the last byte are also failed in a fresh run, which must end the
  // same, so the earlier faults of the long run are shown to leave nothing behind.
  for (std::size_t at : {std::size_t{0}, report.size() - 1}) {
    auto fresh = printing(layout, at, number);
    const std::string where = std::string(layout.name) + ", byte " + std::to_string(at);
    ASSERT_EQ(fresh->port.bytes(), report.substr(0, at)) << where;
    ASSERT_EQ(fresh->port.timeout(), PrinterPort::systemTimeout) << where;
    ASSERT_FALSE(fresh->ended()) << where;
    ASSERT_TRUE(sameCharacters(fresh->screen, complete->screen)) << where << ":\n"
                                                                 << screenText(fresh->screen);
  }

  GoldenSession session({}, layout.keysToResults);
  session.app.today = [] { return std::string("12-20-2026"); };
  std::size_t at = 0;
  std::size_t printedBefore = 0;
  std::string failure;
  const auto failNext = [&] {
    // The program keeps the print head's position across reports, and a fault leaves it
    // mid-line: each print starts with the printer as a fresh run has it.
    std::destroy_at(&session.printer);
    std::construct_at(&session.printer, session.port);
    printedBefore = session.port.bytes().size();
    session.port.failAt(printedBefore + at, number);
    session.keyboard.type("p <ret>");
  };
  // Called at the results page, where each print ends; a failure stops the run there.
  session.keyboard.whenEmpty = [&] {
    const std::string where = std::string(layout.name) + ", byte " + std::to_string(at);
    if (session.port.bytes().size() != printedBefore + at ||
        session.port.bytes().compare(printedBefore, at, report, 0, at) != 0) {
      failure = where + ": printed " + session.port.bytes().substr(printedBefore);
    } else if (session.port.timeout() != PrinterPort::systemTimeout) {
      failure = where + ": the time-out is " + std::to_string(session.port.timeout());
    } else if (!sameCharacters(session.screen, complete->screen)) {
      failure = where + ", the screen:\n" + screenText(session.screen);
    } else if (++at < report.size()) {
      failNext();
    }
  };
  failNext();
  session.run();
  ASSERT_EQ(failure, "");
  ASSERT_FALSE(session.ended()) << layout.name << ", byte " << at;
  ASSERT_EQ(at, report.size());
}

std::string caseName(const testing::TestParamInfo<FaultCase>& info) {
  return std::string(info.param.layout == &insertionLoss ? "InsertionLoss" : "Attenuation") +
         "_Error" + std::to_string(info.param.errorNumber);
}

INSTANTIATE_TEST_SUITE_P(ReportLayouts, EveryByte,
                         testing::Values(FaultCase{&insertionLoss, errors::deviceTimeout},
                                         FaultCase{&insertionLoss, errors::deviceFault},
                                         FaultCase{&insertionLoss, errors::outOfPaper},
                                         FaultCase{&insertionLoss, errors::deviceIoError},
                                         FaultCase{&insertionLoss, errors::deviceUnavailable},
                                         FaultCase{&attenuationSecondPage, errors::deviceTimeout},
                                         FaultCase{&attenuationSecondPage, errors::deviceFault},
                                         FaultCase{&attenuationSecondPage, errors::outOfPaper},
                                         FaultCase{&attenuationSecondPage, errors::deviceIoError},
                                         FaultCase{&attenuationSecondPage,
                                                   errors::deviceUnavailable}),
                         caseName);

}  // namespace
}  // namespace quillons
