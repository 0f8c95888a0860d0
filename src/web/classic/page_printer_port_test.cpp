/*
 * Drives PagePrinterPort through a real Printer, with a plain variable as the page's chosen
 * condition and a vector recording what the page would be handed. Some tests change the condition
 * between writes to see which bytes are delivered, kept or refused. The others check that names
 * and conditions match one to one.
 */
#include "web/classic/page_printer_port.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "printer/printer.h"

namespace quillons {
namespace {

// The port's callbacks capture this, so a fixture must stay where it was built and not be copied
// or moved. The member order counts too: printer is built on port, so port has to be declared
// before it.
struct PageFixture {
  PrinterCondition condition = PrinterCondition::Ready;
  std::vector<std::string> deliveries;
  PagePrinterPort port{[this] { return condition; },
                       [this](std::string_view bytes) { deliveries.emplace_back(bytes); }};
  Printer printer{port};
};

TEST(PagePrinterPort, DeliversEachLineAsItEndsAndKeepsTheWholeRun) {
  PageFixture page;
  page.printer.writeText("AB");
  EXPECT_TRUE(page.deliveries.empty());  // a line goes out at its end
  page.printer.lineEnd();
  page.printer.writeText("C");
  // The form feed causes a delivery without a line end and takes the waiting C with it.
  page.printer.writeControl('\f');
  EXPECT_EQ(page.deliveries, (std::vector<std::string>{"AB\r\n", "C\f"}));
  EXPECT_EQ(page.port.bytes(), "AB\r\nC\f");
}

struct FaultCase {
  const char* name;
  const char* addressName;
  int errorNumber;
};

class PagePrinterFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(PagePrinterFaults, FailTheNextByteWithTheirNumberAndKeepWhatWasTaken) {
  PageFixture page;
  page.printer.writeText("XY");
  page.condition = *printerConditionNamed(GetParam().addressName);
  // These faults leave the status at ready, so the program meets them only when it sends a byte.
  EXPECT_EQ(page.port.status(), PrinterPort::readyStatus);
  try {
    page.printer.writeText("Z");
    FAIL() << "no fault";
  } catch (const DeviceError& error) {
    EXPECT_EQ(error.number(), GetParam().errorNumber);
    EXPECT_EQ(error.device(), firstPrinterName);
  }
  // XY was still waiting for its line end; the flush before the throw delivers it, and Z is never
  // added. That is why the line end below follows XY directly.
  EXPECT_EQ(page.deliveries, std::vector<std::string>{"XY"});
  page.condition = PrinterCondition::Ready;  // paper loaded: printing goes on after what was taken
  page.printer.lineEnd();
  EXPECT_EQ(page.port.bytes(), "XY\r\n");
}

INSTANTIATE_TEST_SUITE_P(Page, PagePrinterFaults,
                         testing::Values(FaultCase{"OutOfPaper", "full", errors::outOfPaper},
                                         FaultCase{"DeviceFault", "fault", errors::deviceFault},
                                         FaultCase{"Timeout", "timeout", errors::deviceTimeout},
                                         FaultCase{"IoError", "ioerror", errors::deviceIoError}),
                         [](const testing::TestParamInfo<FaultCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(PagePrinterPort, OffLineIsNeverTheReadyStatus) {
  PageFixture page;
  page.condition = *printerConditionNamed("offline");
  EXPECT_NE(page.port.status(), PrinterPort::readyStatus);
  // Sending fails as well, which covers a printer taken off line after its status was read.
  EXPECT_THROW(page.printer.writeText("A"), DeviceError);
}

TEST(PagePrinterPort, KnowsOnlyItsNames) {
  EXPECT_EQ(printerConditionNamed("ready"), PrinterCondition::Ready);
  // Matching is exact, so a capital letter is enough to make a name unknown.
  EXPECT_EQ(printerConditionNamed("Full"), std::nullopt);
  EXPECT_EQ(printerConditionNamed(""), std::nullopt);
}

// The page's menu lists these names: each stands for a condition of its own, and every condition
// has one.
TEST(PagePrinterPort, ListsEveryConditionOnceByItsName) {
  std::set<PrinterCondition> named;
  for (const std::string_view name : printerConditionNames()) {
    const auto condition = printerConditionNamed(name);
    ASSERT_TRUE(condition.has_value()) << name;
    // insert reports false for a condition already in the set, which would mean two names for one
    // condition.
    EXPECT_TRUE(named.insert(*condition).second) << name;
  }
  EXPECT_EQ(named.size(), 6u);
  EXPECT_EQ(printerConditionNames().front(), "ready");  // the menu starts at the default
}

}  // namespace
}  // namespace quillons
