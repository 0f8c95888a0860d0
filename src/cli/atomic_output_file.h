#pragma once

#include <ostream>
#include <string>

#include "cli/output_stream.h"

namespace quillons {

// A file the tool writes whole or not at all, where the target allows it. A regular file, or a
// path where nothing is yet, gets the bytes in a temporary file in its folder, which replaces it
// only once it is complete and on the disk: until then, and after any failure, an existing file
// stays as it was. A symbolic link is followed to its final target, which is replaced there, so
// the link stays a link. Anything else (a FIFO, a device, /dev/stdout or a link to an open
// descriptor under /proc) is opened and written directly, as `cat > path` would: replacing it
// would take it from whoever else uses it. Failures throw OutputError naming the target.
class AtomicOutputFile {
 public:
  explicit AtomicOutputFile(std::string target);
  ~AtomicOutputFile();  // removes the temporary file unless it was committed
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  std::ostream& stream() { return stream_; }
  // Writes out what is buffered and closes the file, then puts a temporary file in the target's
  // place. Only when it returns is every byte written.
  void commit();
  // Whether the bytes go where the tool's standard output goes (--output /dev/stdout), so that a
  // line saying where they went would be written after them.
  bool sharesStandardOutput() const { return sharesStandardOutput_; }

 private:
  int open();  // decides how the target is written, and opens what is written
  int openTemporary();
  int openDirectly();
  [[noreturn]] void fail(int error);

  // open() sets each of these, so they come before fd_, which it initialises.
  std::string target_;  // as the user named it, for messages
  std::string path_;    // where the bytes go: the target, or the final target of its links
  bool direct_ = false;
  std::string temporary_;
  bool sharesStandardOutput_ = false;
  int fd_ = -1;
  DescriptorBuffer buffer_;
  std::ostream stream_;
};

}  // namespace quillons
