#include "platform/system_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "base/errors.h"
#include "base/text_services.h"
#include "platform/device_signals.h"
#include "platform/pdf_port.h"

extern char** environ;

namespace quillons {
namespace {

// A port that cannot take output: not selected, with the I/O error bit.
constexpr int notReadyStatus = 0x08;

[[noreturn]] void fail(int number) {
  throw DeviceError(number, firstPrinterName);
}

// Waits until fd can take more, at most the time-out; false when it cannot.
bool waitUntilWritable(int fd, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLOUT, 0};
    const int waited = ::poll(&ready, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (waited > 0) return true;
    if (waited == 0) return false;
    if (errno != EINTR) fail(errors::deviceIoError);
  }
}

}  // namespace

int writeFaultNumber(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return errors::outOfPaper;
    case EPIPE:
      return errors::deviceFault;
    case ETIMEDOUT:
      return errors::deviceTimeout;
    case ENODEV:
    case ENXIO:
      return errors::deviceUnavailable;
    default:
      return errors::deviceIoError;
  }
}

// A reader that has gone and a file-size limit must fail the write, not end the program, however
// the port was made.
BufferedPort::BufferedPort() {
  ignoreDeviceSignals();
}

std::string BufferedPort::takeBuffer() {
  std::string data;
  data.swap(buffer_);
  return data;
}

void BufferedPort::writeAll(int fd, std::string_view data, std::size_t& written) const {
  while (!data.empty()) {
    const ssize_t count = ::write(fd, data.data(), data.size());
    if (count >= 0) {
      data.remove_prefix(static_cast<std::size_t>(count));
      written += static_cast<std::size_t>(count);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) fail(writeFaultNumber(errno));
    if (!waitUntilWritable(fd, std::chrono::seconds(timeout()))) fail(errors::deviceTimeout);
  }
}

FilePort::~FilePort() {
  closeDevice();
}

int FilePort::open() const {
  // Never waits: a FIFO without a reader refuses at once (ENXIO) instead of blocking the program.
  const int flags =
      O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (kind_ == Kind::File ? O_APPEND | O_CREAT : 0);
  return ::open(path_.c_str(), flags, 0666);
}

void FilePort::closeDevice() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int FilePort::status() {
  if (fd_ >= 0) return readyStatus;
  const int fd = open();
  if (fd < 0) return notReadyStatus;
  ::close(fd);
  return readyStatus;
}

void FilePort::flush() {
  const std::string data = takeBuffer();
  if (data.empty()) return;
  if (fd_ < 0) fd_ = open();
  if (fd_ < 0) fail(errors::deviceUnavailable);
  std::size_t written = 0;
  try {
    writeAll(fd_, data, written);
  } catch (...) {
    took(written);
    closeDevice();
    throw;
  }
  took(written);
  if (data.back() != '\f') return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) < 0 && errno != EINTR) fail(writeFaultNumber(errno));
}

CommandPort::~CommandPort() {
  if (child_ > 0) abandonJob();
}

int CommandPort::status() {
  return ::access("/bin/sh", X_OK) == 0 ? readyStatus : notReadyStatus;
}

void CommandPort::startJob() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) < 0) fail(errors::deviceUnavailable);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The spooler starts with every signal at its default and none blocked, whatever this program
  // ignores, and in a group of its own so that a time-out stops its children too.
  sigset_t every, none;
  sigfillset(&every);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &every);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  const char* const argv[] = {"sh", "-c", command_.c_str(), nullptr};
  pid_t child = -1;
  const int spawned = posix_spawn(&child, "/bin/sh", &actions, &attributes,
                                  const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    fail(errors::deviceUnavailable);
  }
  // Only our end waits no longer than the time-out: the spooler shares the read end's flags.
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  unread_ = ends[0];
  pipe_ = ends[1];
  child_ = child;
  childHandle_ = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
  collected_ = false;
  jobBytes_ = 0;
}

bool CommandPort::spoolerHasEnded() {
  return waitForSpooler(0);
}

bool CommandPort::waitForSpooler(int milliseconds) {
  if (collected_) return true;
  if (childHandle_ >= 0) {
    pollfd ended{childHandle_, POLLIN, 0};
    int waited;
    while ((waited = ::poll(&ended, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    if (waited <= 0) return false;
    collectSpooler();
    return true;
  }
  // Without pidfds (kernels before 5.3) look every 10 ms.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == child_) {
      exitStatus_ = status;
      collected_ = true;
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void CommandPort::collectSpooler() {
  int status = 0;
  while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  exitStatus_ = status;
  collected_ = true;
}

void CommandPort::abandonJob() {
  ::kill(-child_, SIGKILL);
  if (!collected_) collectSpooler();
  closeJob();
}

void CommandPort::closeJob() {
  if (pipe_ >= 0) ::close(pipe_);
  pipe_ = -1;
  if (unread_ >= 0) ::close(unread_);
  if (childHandle_ >= 0) ::close(childHandle_);
  unread_ = childHandle_ = -1;
  child_ = -1;
}

void CommandPort::finishJob() {
  ::close(pipe_);  // the end of the report for the spooler
  pipe_ = -1;
  if (!waitForSpooler(spoolerTimeout_ * 1000)) {
    abandonJob();
    fail(errors::deviceTimeout);
  }
  // Bytes left in the pipe once the spooler has ended never reached it, whatever its status.
  int unread = 0;
  if (::ioctl(unread_, FIONREAD, &unread) < 0) unread = 0;
  const bool tookAll = WIFEXITED(exitStatus_) && WEXITSTATUS(exitStatus_) == 0 && unread == 0;
  if (!tookAll) {
    abandonJob();
    fail(errors::deviceFault);
  }
  closeJob();
  took(jobBytes_);
}

void CommandPort::flush() {
  const std::string data = takeBuffer();
  if (data.empty()) return;
  if (child_ < 0) startJob();
  try {
    // A spooler that has ended before the report's end cannot take the rest of it.
    if (spoolerHasEnded()) fail(errors::deviceFault);
    std::size_t written = 0;
    writeAll(pipe_, data, written);
    jobBytes_ += written;
  } catch (const DeviceError&) {
    abandonJob();
    throw;
  }
  if (data.back() == '\f') finishJob();
}

BadPrinterSetting::BadPrinterSetting(const std::string& setting)
    : std::invalid_argument("QUILLONS_PRINTER is \"" + escapeControlCharacters(setting) +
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
