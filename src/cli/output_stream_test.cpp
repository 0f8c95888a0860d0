/*
 * Runs the descriptor buffer against real descriptors: a temporary file, /dev/full and a pipe
 * without a reader. The first test compares the bytes that arrive with those sent; the two after
 * it provoke a failed write and follow its errno from the buffer through checkWritten into the
 * OutputError. The last one uses a string stream, which has no errno to give.
 */
#include "cli/output_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quillons {
namespace {

namespace fs = std::filesystem;

// SIGPIPE ignored for one test, as the tool's main ignores it.
class NoSigpipe {
 public:
  NoSigpipe() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
  // Restoring in the destructor also covers a test that a failed ASSERT leaves early.
  ~NoSigpipe() { std::signal(SIGPIPE, previous_); }

 private:
  void (*previous_)(int);
};

TEST(DescriptorBuffer, BlocksOfEverySizeArriveWholeAndInOrder) {
  const fs::path file = fs::temp_directory_path() / ("quillons-buffer-" + std::to_string(getpid()));
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  std::string expected;
  {
    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    // Single characters, small pieces, and blocks larger than the buffer, in turn.
    for (int round = 0; round < 40; ++round) {
      // The sizes grow from 1 to 147538 bytes. Round 25 gives 60626, which can still fit the 65536
      // of the array; from round 26, with 65573, a piece is larger than the whole array and takes
      // the direct path in xsputn.
      const std::string piece(static_cast<std::size_t>(round * round * 97 + 1),
                              static_cast<char>('a' + round % 26));
      out << piece << static_cast<char>('0' + round % 10);
      expected += piece + static_cast<char>('0' + round % 10);
    }
    out.flush();
    EXPECT_TRUE(out);
    EXPECT_EQ(buffer.error(), 0);
  }
  ::close(fd);
  std::ostringstream written;
  written << std::ifstream(file, std::ios::binary).rdbuf();
  EXPECT_EQ(written.str(), expected);
  fs::remove(file);
}

TEST(DescriptorBuffer, AFullDiskIsAFailureWithItsReason) {
  const int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  DescriptorBuffer buffer(fd);
  std::ostream out(&buffer);
  out << "a line\n";
  EXPECT_NO_THROW(checkWritten(out, "standard output"));  // still in the buffer
  out.flush();
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.error(), ENOSPC);
  try {
    checkWritten(out, "standard output");
    ADD_FAILURE() << "no OutputError";
  } catch (const OutputError& error) {
    EXPECT_STREQ(error.what(), "cannot write standard output: No space left on device");
    EXPECT_FALSE(error.readerGone());
  }
  ::close(fd);
}

TEST(DescriptorBuffer, AReaderThatWentAwayIsTheEndOfTheOutput) {
  // With the default action, SIGPIPE would end the test program at the write, before EPIPE could
  // be seen.
  NoSigpipe ignored;
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  DescriptorBuffer buffer(ends[1]);
  std::ostream out(&buffer);
  // More than the array holds, so the write fails within this insertion, before the flush.
  out << std::string(100000, 'x');
  out.flush();
  EXPECT_EQ(buffer.error(), EPIPE);
  try {
    checkWritten(out, "standard output");
    ADD_FAILURE() << "no OutputError";
  } catch (const OutputError& error) {
    EXPECT_TRUE(error.readerGone());
  }
  ::close(ends[1]);
}

TEST(CheckWritten, AStreamOfAnotherKindFailsWithoutAReason) {
  std::ostringstream out;
  // The failed state is set by hand; checkWritten looks at the stream's state first and at its
  // buffer afterwards.
  out.setstate(std::ios::badbit);
  try {
    checkWritten(out, "plot.svg");
    ADD_FAILURE() << "no OutputError";
  } catch (const OutputError& error) {
    EXPECT_STREQ(error.what(), "cannot write plot.svg");
    EXPECT_FALSE(error.readerGone());
  }
}

}  // namespace
}  // namespace quillons
