#include "platform/system_ports.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/errors.h"
#include "platform/pdf_port.h"
#include "printer/printer.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

struct PortFixture : testing::Test {
  PortFixture()
      : folder(fs::temp_directory_path() / ("quillons-ports-" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
  }
  ~PortFixture() override { fs::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static int faultOf(Printer& printer, const std::string& text) {
    try {
      printer.writeText(text);
      printer.lineEnd();
      printer.writeControl('\f');
    } catch (const DeviceError& error) {
      return error.number();
    }
    return 0;
  }

  fs::path folder;
};

TEST_F(PortFixture, FileAppendsLineByLine) {
  const std::string file = path("lpt1.txt");
  auto port = openPrinterPort("file:" + file);
  EXPECT_EQ(port->status(), PrinterPort::readyStatus);
  Printer printer(*port);
  printer.writeText("first");
  printer.lineEnd();
  printer.writeText("pending");
  EXPECT_EQ(contents(file), "first\r\n");  // a line is delivered at its end
  printer.writeControl('\f');
  EXPECT_EQ(contents(file), "first\r\npending\f");

  auto again = openPrinterPort("file:" + file);
  Printer second(*again);
  second.writeText("more");
  second.lineEnd();
  EXPECT_EQ(contents(file), "first\r\npending\fmore\r\n");
}

TEST_F(PortFixture, FileInAMissingFolderIsNotReadyAndUnavailable) {
  auto port = openPrinterPort("file:" + path("no/such/folder/lpt1.txt"));
  EXPECT_NE(port->status(), PrinterPort::readyStatus);
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "text"), errors::deviceUnavailable);
  EXPECT_EQ(printer.lastDeviceErrorName(), "LPT1    ");
}

TEST_F(PortFixture, AFullDiskIsOutOfPaper) {
  auto port = openPrinterPort("file:/dev/full");
  EXPECT_EQ(port->status(), PrinterPort::readyStatus);
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "text"), errors::outOfPaper);
}

TEST_F(PortFixture, DeviceWithoutAReaderIsUnavailable) {
  const std::string fifo = path("lp0");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto port = openPrinterPort("device:" + fifo);
  EXPECT_NE(port->status(), PrinterPort::readyStatus);
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "text"), errors::deviceUnavailable);
  EXPECT_FALSE(fs::exists(path("lp1")));
  EXPECT_EQ(faultOf(*std::make_unique<Printer>(*openPrinterPort("device:" + path("lp1"))), "x"),
            errors::deviceUnavailable);
  EXPECT_FALSE(fs::exists(path("lp1")));  // a device port never creates a file
}

TEST_F(PortFixture, DeviceThatTakesNothingTimesOut) {
  const std::string fifo = path("lp0");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader =
      ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // holds the device open, reads nothing
  ASSERT_GE(reader, 0);
  auto port = openPrinterPort("device:" + fifo);
  EXPECT_EQ(port->status(), PrinterPort::readyStatus);
  port->setTimeout(0);
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, std::string(200000, 'x')), errors::deviceTimeout);
  ::close(reader);
}

TEST_F(PortFixture, CommandReceivesTheReport) {
  const std::string file = path("spooled.txt");
  auto port = openPrinterPort("command:cat > '" + file + "'");
  EXPECT_EQ(port->status(), PrinterPort::readyStatus);
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "report"), 0);
  EXPECT_EQ(contents(file), "report\r\n\f");
  EXPECT_EQ(faultOf(printer, "second"), 0);  // a new job for the next report
  EXPECT_EQ(contents(file), "second\r\n\f");
}

TEST_F(PortFixture, FailingOrEarlyEndingCommandIsADeviceFault) {
  for (const char* command :
       {"command:false", "command:exit 3", "command:no-such-spooler-program"}) {
    auto port = openPrinterPort(command);
    Printer printer(*port);
    EXPECT_EQ(faultOf(printer, std::string(100, 'x')), errors::deviceFault) << command;
  }
}

TEST_F(PortFixture, PdfPaperFollowsTheLocale) {
  const PdfPort::PaperSize paper = PdfPort::localePaper();  // the tests run in the C locale: A4
  EXPECT_NEAR(paper.widthPoints, 595.3, 0.1);
  EXPECT_NEAR(paper.heightPoints, 841.9, 0.1);
  auto port = openPrinterPort("pdf:" + path("report.pdf"));
  EXPECT_EQ(port->status(), PrinterPort::readyStatus);
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "page one"), 0);
  EXPECT_TRUE(contents(path("report.pdf")).starts_with("%PDF-"));
  EXPECT_NE(openPrinterPort("pdf:" + path("missing/report.pdf"))->status(),
            PrinterPort::readyStatus);
}

TEST(OpenPrinterPort, RefusesOtherForms) {
  for (const char* setting :
       {"", "LPT1", "file:", "printer:/dev/lp0", "FILE:x", "pdf", ":x", "command:"}) {
    EXPECT_THROW(openPrinterPort(setting), BadPrinterSetting) << setting;
  }
  try {
    openPrinterPort("lpt1");
  } catch (const BadPrinterSetting& error) {
    EXPECT_STREQ(
        error.what(),
        "QUILLONS_PRINTER is \"lpt1\"; it must be file:PATH, device:PATH, command:CMD or pdf:PATH");
  }
  EXPECT_NE(dynamic_cast<FilePort*>(openPrinterPort(defaultPrinterSetting).get()), nullptr);
  EXPECT_NE(dynamic_cast<CommandPort*>(openPrinterPort("command:lp -d office").get()), nullptr);
}

}  // namespace
}  // namespace quillons
