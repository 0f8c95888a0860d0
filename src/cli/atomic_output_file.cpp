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

std::string resolved(const std::string& target) {
  std::error_code error;
  if (fs::is_symlink(target, error) && fs::exists(target, error)) {
    const fs::path real = fs::canonical(target, error);
    if (!error) return real.string();
  }
  return target;
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(std::string target)
    : target_(std::move(target)),
      path_(resolved(target_)),
      fd_(openTemporary()),
      buffer_(fd_),
      stream_(&buffer_) {}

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
  if (::fchmod(fd_, permissionsFor(path_)) != 0 || ::fsync(fd_) != 0) fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) fail(errno);
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) fail(errno);
  temporary_.clear();
}

}  // namespace quillons
