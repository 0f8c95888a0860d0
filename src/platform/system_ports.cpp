#include "platform/system_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "base/errors.h"
#include "platform/pdf_port.h"

namespace quillons {
namespace {

// A port that cannot take output: not selected, with the I/O error bit.
constexpr int notReadyStatus = 0x08;

[[noreturn]] void fail(int number) {
  throw DeviceError(number, firstPrinterName);
}

int writeErrorNumber(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return errors::outOfPaper;
    case EPIPE:
      return errors::deviceFault;
    case ETIMEDOUT:
      return errors::deviceTimeout;
    default:
      return errors::deviceIoError;
  }
}

}  // namespace

std::string BufferedPort::takeBuffer() {
  std::string data;
  data.swap(buffer_);
  return data;
}

void BufferedPort::writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written >= 0) {
      data.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) fail(writeErrorNumber(errno));
    pollfd ready{fd, POLLOUT, 0};
    const int waited = ::poll(&ready, 1, timeout() * 1000);
    if (waited == 0) fail(errors::deviceTimeout);
    if (waited < 0 && errno != EINTR) fail(errors::deviceIoError);
  }
}

int FilePort::open() const {
  const int flags = kind_ == Kind::File ? O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC
                                        : O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
  return ::open(path_.c_str(), flags, 0666);
}

int FilePort::status() {
  const int fd = open();
  if (fd < 0) return notReadyStatus;
  ::close(fd);
  return readyStatus;
}

void FilePort::flush() {
  const std::string data = takeBuffer();
  if (data.empty()) return;
  const int fd = open();
  if (fd < 0) fail(errors::deviceUnavailable);
  try {
    writeAll(fd, data);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) < 0 && errno != EINTR) fail(writeErrorNumber(errno));
}

CommandPort::CommandPort(std::string command) : command_(std::move(command)) {
  // A spooler that stops reading must show as a device fault, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
}

CommandPort::~CommandPort() {
  if (child_ > 0) finishJob();
}

int CommandPort::status() {
  return ::access("/bin/sh", X_OK) == 0 ? readyStatus : notReadyStatus;
}

void CommandPort::startJob() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) < 0) fail(errors::deviceUnavailable);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    fail(errors::deviceUnavailable);
  }
  if (child == 0) {
    ::dup2(ends[0], STDIN_FILENO);
    const int nothing = ::open("/dev/null", O_WRONLY);
    ::dup2(nothing, STDOUT_FILENO);
    ::dup2(nothing, STDERR_FILENO);
    std::signal(SIGPIPE, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[0]);
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  pipe_ = ends[1];
  child_ = child;
}

bool CommandPort::finishJob() {
  ::close(pipe_);
  pipe_ = -1;
  int status = 0;
  while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  child_ = -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void CommandPort::flush() {
  const std::string data = takeBuffer();
  if (data.empty()) return;
  if (child_ < 0) startJob();
  try {
    writeAll(pipe_, data);
  } catch (const DeviceError&) {
    finishJob();
    throw;
  }
  if (data.find('\f') != std::string::npos && !finishJob()) fail(errors::deviceFault);
}

BadPrinterSetting::BadPrinterSetting(const std::string& setting)
    : std::invalid_argument("QUILLONS_PRINTER is \"" + setting +
                            "\"; it must be file:PATH, device:PATH, command:CMD or pdf:PATH") {}

std::unique_ptr<PrinterPort> openPrinterPort(std::string_view setting) {
  const auto colon = setting.find(':');
  const std::string_view form = setting.substr(0, colon == std::string_view::npos ? 0 : colon);
  const std::string rest(colon == std::string_view::npos ? "" : setting.substr(colon + 1));
  if (rest.empty()) throw BadPrinterSetting(std::string(setting));
  if (form == "file") return std::make_unique<FilePort>(rest, FilePort::Kind::File);
  if (form == "device") return std::make_unique<FilePort>(rest, FilePort::Kind::Device);
  if (form == "command") return std::make_unique<CommandPort>(rest);
  if (form == "pdf") return std::make_unique<PdfPort>(rest);
  throw BadPrinterSetting(std::string(setting));
}

}  // namespace quillons
