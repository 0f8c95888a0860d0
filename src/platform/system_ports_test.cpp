/*
 * Exercises the printer ports against real files, FIFOs and shell commands, mostly through a
 * Printer, and compares the resulting error numbers, file contents and byte counts. Most tests get
 * a port from openPrinterPort, wrap it in a Printer and send a report through faultOf, which turns
 * a DeviceError into its number. The form feed that ends a report matters throughout: it closes
 * the file or waits for the spooler, so results can be read straight after it. Signal settings
 * belong to the whole process, so a test that depends on one sets it first.
 */
#include "platform/system_ports.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "base/errors.h"
#include "platform/pdf_port.h"
#include "printer/printer.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder that exists before its body runs and is removed with its
// contents once the body's own ports and printers are gone.
struct PortFixture : testing::Test {
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folders.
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
  // Sends text as a complete report and returns the number of the DeviceError that stopped it, or
  // 0. The first throw skips the remaining steps, so after a fault in the text neither the line
  // end nor the form feed is sent.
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

// Runs work in a child process with files limited to limitBytes, SIGXFSZ at its default as it
// is at start-up; the child's exit status is what work returned, or minus the signal that ended
// it.
int inChildWithFileLimit(rlim_t limitBytes, const std::function<int()>& work) {
  // The limit and the signal setting would last for the rest of the process, so only a child takes
  // them on. It leaves through _exit, which runs no fixture destructor: the folder stays for the
  // parent to inspect.
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{limitBytes, limitBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(work());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // An exit status keeps only 8 bits, so work must return 0 to 255 for its result to arrive
  // unchanged.
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// Waits (without a fixed sleep) until the file exists; false after 10 s.
bool waitForFile(const std::string& file) {
  for (int i = 0; i < 1000 && !fs::exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Looks once more, because the file may have appeared during the last sleep.
  return fs::exists(file);
}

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

  // The form feed closed the file, so this port opens it afresh; the earlier report must still be
  // there, which shows that opening appends and does not truncate.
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

// /dev/full opens normally and fails each write with ENOSPC, so the port is ready and the fault
// comes only when a line is delivered.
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
  // The port and the printer are both temporaries that live to the end of the whole expression, so
  // the printer still has its port while faultOf runs.
  EXPECT_EQ(faultOf(*std::make_unique<Printer>(*openPrinterPort("device:" + path("lp1"))), "x"),
            errors::deviceUnavailable);
  EXPECT_FALSE(fs::exists(path("lp1")));  // a device port never creates a file
}

TEST_F(PortFixture, DeviceThatTakesNothingTimesOut) {
  const std::string fifo = path("lp0");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The read end is opened first, and without blocking: a FIFO with no writer would otherwise hold
  // this open, and with no reader the port would not be ready.
  const int reader =
      ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // holds the device open, reads nothing
  ASSERT_GE(reader, 0);
  auto port = openPrinterPort("device:" + fifo);
  EXPECT_EQ(port->status(), PrinterPort::readyStatus);
  port->setTimeout(0);
  Printer printer(*port);
  // The text has to exceed what the FIFO holds, 65536 bytes by default on Linux. Once it is full,
  // the time-out of 0 makes the next write fail without a wait.
  EXPECT_EQ(faultOf(printer, std::string(200000, 'x')), errors::deviceTimeout);
  ::close(reader);
}

TEST_F(PortFixture, FileThatIsAFifoWithoutAReaderIsNotReadyAtOnce) {
  const std::string fifo = path("lpt1.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto port = openPrinterPort("file:" + fifo);
  EXPECT_NE(port->status(), PrinterPort::readyStatus);  // a blocking open would never return
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "text"), errors::deviceUnavailable);
}

TEST_F(PortFixture, FileOrDeviceWhoseReaderStopsReadingTimesOut) {
  for (const char* form : {"file:", "device:"}) {
    // The first four letters give file.fifo and devi.fifo, so the second pass does not meet the
    // FIFO of the first, on which mkfifo would fail.
    const std::string fifo = path(std::string(form).substr(0, 4) + ".fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // never reads
    ASSERT_GE(reader, 0);
    auto port = openPrinterPort(form + fifo);
    EXPECT_EQ(port->status(), PrinterPort::readyStatus) << form;
    port->setTimeout(0);
    Printer printer(*port);
    EXPECT_EQ(faultOf(printer, std::string(200000, 'x')), errors::deviceTimeout) << form;
    ::close(reader);
  }
}

TEST_F(PortFixture, AReaderThatGoesAwayIsADeviceFaultAndNoSignal) {
  std::signal(SIGPIPE, SIG_DFL);  // as at start-up: the port itself must keep the write from it
  for (const char* form : {"file:", "device:"}) {
    const std::string fifo = path(std::string(form).substr(0, 4) + ".fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto port = openPrinterPort(form + fifo);
    Printer printer(*port);
    printer.writeText("first line");
    printer.lineEnd();
    ::close(reader);  // the reader goes away in the middle of the report
    // No form feed has closed the port, so it writes to the descriptor it already has and gets a
    // broken pipe, fault 25. Opening again without a reader would give 68 instead.
    EXPECT_EQ(faultOf(printer, "second line"), errors::deviceFault) << form;
    // The 10 letters of the first line and its CR LF make 12; the failed line adds nothing.
    EXPECT_EQ(port->bytesTaken(), 12u) << form;
  }
}

TEST_F(PortFixture, AFileSizeLimitIsOutOfPaperAtTheByteItStops) {
  const std::string file = path("limited.txt");
  // The child reports through its exit status: 0 when both checks hold, otherwise 100 plus the
  // fault number. Fault 27 with a wrong column gives 127, and no fault at all gives 100.
  const int result = inChildWithFileLimit(100, [&] {
    auto port = openPrinterPort("file:" + file);
    Printer printer(*port);
    printer.writeText(std::string(60, 'a'));
    printer.lineEnd();
    const int number = faultOf(printer, std::string(60, 'b'));
    // 62 bytes of the first line and 38 of the second are in the file.
    return number == errors::outOfPaper && printer.column() == 39 ? 0 : 100 + number;
  });
  EXPECT_EQ(result, 0) << "a negative value is the signal that ended the child";
  EXPECT_EQ(contents(file), std::string(60, 'a') + "\r\n" + std::string(38, 'b'));
}

// EIO and EBADF stand for the errors without a case of their own, which fall through to the
// general device error.
TEST_F(PortFixture, WriteFaultsMapToTheErrorNumbers) {
  struct Case {
    int error;
    int number;
  };
  for (const Case c : {Case{ENOSPC, errors::outOfPaper}, Case{EDQUOT, errors::outOfPaper},
                       Case{EFBIG, errors::outOfPaper}, Case{EPIPE, errors::deviceFault},
                       Case{ETIMEDOUT, errors::deviceTimeout},
                       Case{ENODEV, errors::deviceUnavailable},  // a USB printer unplugged
                       Case{ENXIO, errors::deviceUnavailable}, Case{EIO, errors::deviceIoError},
                       Case{EBADF, errors::deviceIoError}}) {
    EXPECT_EQ(writeFaultNumber(c.error), c.number) << std::strerror(c.error);
  }
}

TEST_F(PortFixture, CommandReceivesTheReport) {
  const std::string file = path("spooled.txt");
  auto port = openPrinterPort("command:cat > '" + file + "'");
  EXPECT_EQ(port->status(), PrinterPort::readyStatus);
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "report"), 0);
  EXPECT_EQ(contents(file), "report\r\n\f");
  // The shell's > empties the file for each command, so finding only the second report shows that
  // a new command was started for it.
  EXPECT_EQ(faultOf(printer, "second"), 0);  // a new job for the next report
  EXPECT_EQ(contents(file), "second\r\n\f");
}

TEST_F(PortFixture, SpoolerThatWaitsForTheNextLineGetsIt) {
  const std::string file = path("spooled.txt");
  auto port = openPrinterPort("command:cat > '" + file + "'");
  Printer printer(*port);
  printer.writeText("first");
  printer.lineEnd();
  // The spooler has read all there is and waits for more, as while a slow report is written.
  for (int i = 0; i < 1000 && contents(file) != "first\r\n"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(contents(file), "first\r\n");
  // This must go to the same command: a new one would have emptied the file, and the first line
  // would be missing below.
  EXPECT_EQ(faultOf(printer, "second"), 0);
  EXPECT_EQ(contents(file), "first\r\nsecond\r\n\f");
}

// The fault may come while a line is written or when the form feed collects the exit status;
// faultOf catches either. For a program it cannot find, the shell itself ends with a non-zero
// status.
TEST_F(PortFixture, FailingOrEarlyEndingCommandIsADeviceFault) {
  for (const char* command :
       {"command:false", "command:exit 3", "command:no-such-spooler-program"}) {
    auto port = openPrinterPort(command);
    Printer printer(*port);
    EXPECT_EQ(faultOf(printer, std::string(100, 'x')), errors::deviceFault) << command;
  }
}

// head ends with status 0 after 100 bytes, here 80 letters, CR LF and 18 more. The whole report
// can fit in the pipe without a failed write, so success has to depend on what was left unread as
// well as on the status.
TEST_F(PortFixture, SpoolerThatEndsBeforeReadingTheWholeReportIsADeviceFault) {
  const std::string file = path("spooled.txt");
  auto port = openPrinterPort("command:head -c 100 > '" + file + "'");
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, std::string(1000, 'x')), errors::deviceFault);
  EXPECT_EQ(contents(file), std::string(80, 'x') + "\r\n" + std::string(18, 'x'));
  EXPECT_EQ(port->bytesTaken(), 0u);
  EXPECT_EQ(printer.column(), 1);  // nothing of the report reached the spooler
}

TEST_F(PortFixture, SpoolerThatDoesNotEndInItsTimeIsStoppedAndTimesOut) {
  const std::string pidFile = path("spooler.pid");
  // exec puts sleep in the shell's place under the same process id, so the number written to the
  // file is that of the process the port has to stop.
  CommandPort port("echo $$ > '" + pidFile + "'; exec sleep 25");
  EXPECT_EQ(port.spoolerTimeout(), PrinterPort::systemTimeout);
  port.setSpoolerTimeout(0);
  Printer printer(port);
  // The report is sent step by step, not through faultOf, because the process id must be read
  // after the line end has started the job and before the form feed stops it.
  printer.writeText("report");
  printer.lineEnd();
  ASSERT_TRUE(waitForFile(pidFile));
  int spooler = 0;
  std::ifstream(pidFile) >> spooler;
  ASSERT_GT(spooler, 0);
  try {
    printer.writeControl('\f');
    FAIL() << "the spooler was waited for";
  } catch (const DeviceError& error) {
    EXPECT_EQ(error.number(), errors::deviceTimeout);
  }
  // Signal 0 only asks whether the process exists. An ended process that nobody has collected
  // still counts as existing, so ESRCH shows that the port collected it too.
  EXPECT_EQ(::kill(spooler, 0), -1);  // stopped and collected
  EXPECT_EQ(errno, ESRCH);
}

TEST_F(PortFixture, SpoolerThatStopsReadingTimesOut) {
  CommandPort port("exec sleep 25");
  // This is the time-out for a write that cannot go on, separate from the spooler time-out, which
  // starts after the report's last byte.
  port.setTimeout(0);
  Printer printer(port);
  EXPECT_EQ(faultOf(printer, std::string(200000, 'x')), errors::deviceTimeout);
}

TEST_F(PortFixture, SpoolerStartsWithTheDefaultSignals) {
  // Ignored signals stay ignored across fork and exec, so the spooler would inherit these two
  // unless the port resets them.
  std::signal(SIGPIPE, SIG_IGN);  // as the program and its ports have them
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string file = path("signals.txt");
  // grep reads its own status, which has the signal settings it inherited from the shell. The cat
  // after it reads the report, since a job that leaves bytes unread is a fault.
  auto port = openPrinterPort("command:grep -E '^Sig(Ign|Blk)' /proc/self/status > '" + file +
                              "'; cat > /dev/null");
  Printer printer(*port);
  EXPECT_EQ(faultOf(printer, "report"), 0);
  std::istringstream lines(contents(file));
  // The fields are expected in the order in which the kernel lists them. Signal n is bit n - 1 of
  // the hexadecimal mask, so an ignored SIGPIPE, 13, would show as 1000.
  for (const char* field : {"SigBlk:", "SigIgn:"}) {
    std::string name, mask;
    lines >> name >> mask;
    EXPECT_EQ(name, field);
    // Signals 1-31; the C library keeps its own two real-time signals above them.
    EXPECT_EQ(std::stoull(mask, nullptr, 16) & 0x7fffffffu, 0u) << field << " " << mask;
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
  // The port is still open here, so the form feed alone must have brought the document to the
  // file.
  EXPECT_TRUE(contents(path("report.pdf")).starts_with("%PDF-"));
  EXPECT_NE(openPrinterPort("pdf:" + path("missing/report.pdf"))->status(),
            PrinterPort::readyStatus);
}

// Covers a missing colon, an unknown or upper-case kind, and a known kind with nothing after its
// colon.
TEST(OpenPrinterPort, RefusesOtherForms) {
  for (const char* setting :
       {"", "LPT1", "file:", "printer:/dev/lp0", "FILE:x", "pdf", ":x", "command:"}) {
    EXPECT_THROW(openPrinterPort(setting), BadPrinterSetting) << setting;
  }
  try {
    openPrinterPort("lpt1");
    ADD_FAILURE() << "lpt1 was accepted";
  } catch (const BadPrinterSetting& error) {
    EXPECT_STREQ(
        error.what(),
        "QUILLONS_PRINTER is \"lpt1\"; it must be file:PATH, device:PATH, command:CMD or pdf:PATH");
  }
  // The message may be shown on a terminal, so control bytes from the setting must appear as \x
  // and two hexadecimal digits: the newline becomes \x0a and the escape byte \x1b.
  try {
    openPrinterPort("lpt1\x1b[2J\x1b]0;title\x07\n");
    ADD_FAILURE() << "a setting with escape sequences was accepted";
  } catch (const BadPrinterSetting& error) {
    EXPECT_TRUE(std::string(error.what())
                    .starts_with("QUILLONS_PRINTER is \"lpt1\\x1b[2J\\x1b]0;title\\x07\\x0a\";"))
        << error.what();
  }
  // The constructors of both ports only store their text, so checking the type here needs no
  // printer or spooler.
  EXPECT_NE(dynamic_cast<FilePort*>(openPrinterPort(defaultPrinterSetting).get()), nullptr);
  EXPECT_NE(dynamic_cast<CommandPort*>(openPrinterPort("command:lp -d office").get()), nullptr);
}

}  // namespace
}  // namespace quillons
