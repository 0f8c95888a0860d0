#include <gtest/gtest.h>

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
  const std::string results = screenText(complete->screen);
  ASSERT_TRUE(report.ends_with("\f"));
  const bool recoverable = number != errors::deviceIoError;

  for (std::size_t at = 0; at < report.size(); ++at) {
    auto s = printing(layout, at, number);
    const std::string where = std::string(layout.name) + ", byte " + std::to_string(at);
    ASSERT_EQ(s->port.bytes(), report.substr(0, at)) << where;
    ASSERT_EQ(s->port.timeout(), PrinterPort::systemTimeout) << where;
    if (recoverable) {
      ASSERT_FALSE(s->ended()) << where;
      ASSERT_EQ(screenText(s->screen), results) << where;
    } else {
      ASSERT_TRUE(s->ended()) << where;
      ASSERT_EQ(s->end().exitStatus, 1) << where;
      ASSERT_EQ(s->end().errorReport, "quill_ex: Device I/O error (error 57)") << where;
      ASSERT_TRUE(s->screen.row(14).starts_with("There has been a fatal error with the printer"))
          << where;
      ASSERT_TRUE(s->screen.row(15).starts_with("LPT1    ")) << where;
    }
  }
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
