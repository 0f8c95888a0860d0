#include "cli/atomic_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace quillons {
namespace {

namespace fs = std::filesystem;

// A new file gets the permissions any program would give it; a replaced one keeps its own.
mode_t permissionsFor(const std::string& path) {
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The links under /proc (/proc/self/fd/1, which /dev/stdout names) stand for open descriptors,
// pipes and sockets among them: there is no folder to put a file beside.
bool standsForADescriptor(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error).lexically_normal();
  return !error && absolute.string().starts_with("/proc/");
}

struct Placement {
  std::string path;  // the final target of the links, or the target itself
  bool direct = false;
  int error = 0;  // why the target cannot be placed, 0 when it can
};

Placement placementOf(const std::string& target) {
  std::string current = target;
  // As many links as the system itself follows in one path.
  for (int links = 0; links <= 40; ++links) {
    struct stat entry;
    if (::lstat(current.c_str(), &entry) != 0) return {current, false, 0};  // created in its folder
    if (!S_ISLNK(entry.st_mode)) {
      struct stat file;
      if (::stat(current.c_str(), &file) != 0) return {current, false, errno};
      return {current, !S_ISREG(file.st_mode) && !S_ISDIR(file.st_mode), 0};
    }
    if (standsForADescriptor(current)) return {current, true, 0};
    std::error_code error;
    const fs::path next = fs::read_symlink(current, error);
    if (error) return {current, false, error.value()};
    current =
        next.is_absolute() ? next.string() : (fs::path(current).parent_path() / next).string();
  }
  return {target, false, ELOOP};
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(std::string target)
    : target_(std::move(target)), fd_(open()), buffer_(fd_), stream_(&buffer_) {}

int AtomicOutputFile::open() {
  const Placement placement = placementOf(target_);
  if (placement.error != 0) fail(placement.error);
  path_ = placement.path;
  direct_ = placement.direct;
  const int fd = direct_ ? openDirectly() : openTemporary();
  struct stat written, standardOutput;
  sharesStandardOutput_ =
      ::fstat(fd, &written) == 0 && ::fstat(STDOUT_FILENO, &standardOutput) == 0 &&
      written.st_dev == standardOutput.st_dev && written.st_ino == standardOutput.st_ino;
  return fd;
}

int AtomicOutputFile::openDirectly() {
  // A FIFO waits here for its reader, as it does for any program that writes to it.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail(errno);
  return fd;
}

int AtomicOutputFile::openTemporary() {
  struct stat existing;
  if (::stat(path_.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) fail(EISDIR);
    // Replacing a file is allowed by its folder, but a file the user protected stays protected.
    if (::access(path_.c_str(), W_OK) != 0) fail(errno);
  }
  const fs::path path(path_);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string hidden = ".";
  hidden += path.filename().string();
  hidden += ".XXXXXX";
  const std::string pattern = (folder / hidden).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) fail(errno);
  temporary_.assign(name.data());
  return fd;
}

AtomicOutputFile::~AtomicOutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicOutputFile::fail(int error) {
  throw OutputError(writeFailureMessage(target_, error), false);
}

void AtomicOutputFile::commit() {
  stream_.flush();
  if (!stream_) fail(buffer_.error());
  // A pipe or a device has nothing to keep on a disk; a file must be there before it replaces one.
  if (!direct_ && (::fchmod(fd_, permissionsFor(path_)) != 0 || ::fsync(fd_) != 0)) fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) fail(errno);
  if (direct_) return;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) fail(errno);
  temporary_.clear();
}

}  // namespace quillons
