/*
 * Runs AtomicOutputFile against real files, links, FIFOs and a device node in a scratch folder,
 * then looks at what is left on the disk. Successful writes happen in an inner scope, so the
 * destructor has run before the folder is checked and a leftover temporary file would show up in
 * names(). Refusals go through failureOf, which turns the exception into a string to compare
 * whole, system error text included. Permission refusals need an unprivileged process, so under
 * root they run in a forked child that sends its message back through a pipe.
 */
#include "cli/atomic_output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

namespace quillons {
namespace {

namespace fs = std::filesystem;

class AtomicOutputFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // reuse the name, so whatever is there is removed first.
    folder_ = fs::temp_directory_path() / ("quillons-atomic-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // Deleting entries needs the owner's rights on the folder itself, whatever mode a test gave
    // it. Subfolders are not reset: the read-only one can be removed because it is empty.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string contents(const std::string& file) {
    std::ostringstream text;
    // A missing file and an empty one both come back as an empty string, so a test that must tell
    // them apart also needs names().
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
  }
  static void write(const std::string& file, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // when this returns.
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_))
      found.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting allows comparison with a literal list. Hidden names
    // are included, which is what exposes a leftover temporary file.
    std::sort(found.begin(), found.end());
    return found;
  }

 public:
  // Covers both the constructor, which refuses bad targets, and commit(), which reports failed
  // writes. An empty result means the write succeeded; exceptions other than OutputError pass
  // through. Public because failureAsAnOrdinaryUser, a free function, calls it.
  static std::string failureOf(const std::string& target) {
    try {
      AtomicOutputFile file(target);
      file.stream() << "new";
      file.commit();
    } catch (const OutputError& error) {
      return error.what();
    }
    return "";
  }

 protected:
  fs::path folder_;
};

TEST_F(AtomicOutputFileTest, TheTargetChangesOnlyWhenTheFileIsComplete) {
  const std::string target = path("loss.svg");
  write(target, "old");
  {
    AtomicOutputFile file(target);
    file.stream() << std::string(200000, 'n');
    // Pushes the bytes out before commit(), so the next check shows that even written data does
    // not reach the target early.
    file.stream().flush();
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(names().size(), 2u);  // the temporary file beside the target
    file.commit();
  }
  EXPECT_EQ(contents(target), std::string(200000, 'n'));
  EXPECT_EQ(names(), std::vector<std::string>{"loss.svg"});
}

TEST_F(AtomicOutputFileTest, AFileNeverCommittedLeavesTheTargetAndNoTrace) {
  const std::string target = path("loss.svg");
  write(target, "old");
  {
    AtomicOutputFile file(target);
    file.stream() << "half a plot";
    file.stream().flush();
  }
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"loss.svg"});
  { AtomicOutputFile unused(path("new.svg")); }
  // Constructing the object already creates the temporary file; the destructor must remove it even
  // when nothing was written.
  EXPECT_EQ(names(), std::vector<std::string>{"loss.svg"});
}

TEST_F(AtomicOutputFileTest, PermissionsOfANewFileFollowTheUmaskAndAReplacedFileKeepsItsOwn) {
  // With mask 027 a new file gets 0666 & ~027 = 0640. The replaced file has 0604, which the mask
  // would cut to 0600, so keeping 0604 shows that the mask is not applied to it. The mask must
  // stay in force through commit(), which is where it is read.
  const mode_t mask = ::umask(027);
  {
    AtomicOutputFile file(path("new.svg"));
    file.commit();
  }
  const std::string kept = path("kept.svg");
  write(kept, "old");
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  {
    AtomicOutputFile file(kept);
    file.commit();
  }
  ::umask(mask);
  EXPECT_EQ(fs::status(path("new.svg")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::status(kept).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST_F(AtomicOutputFileTest, ASymbolicLinkKeepsPointingAtTheNewFile) {
  write(path("real.svg"), "old");
  // A relative link is resolved from the link's own folder, not from the working directory.
  fs::create_symlink("real.svg", path("link.svg"));
  {
    AtomicOutputFile file(path("link.svg"));
    file.stream() << "new";
    file.commit();
  }
  EXPECT_TRUE(fs::is_symlink(path("link.svg")));
  EXPECT_EQ(contents(path("real.svg")), "new");
}

TEST_F(AtomicOutputFileTest, PlacesItCannotWriteAreRefusedWithTheReason) {
  fs::create_directory(path("folder.svg"));
  EXPECT_EQ(failureOf(path("folder.svg")),
            "cannot write " + path("folder.svg") + ": Is a directory");
  // Nothing exists at this path, so it passes placement as a file to be created; the error comes
  // from making the temporary file in the absent folder.
  EXPECT_EQ(failureOf(path("missing/loss.svg")),
            "cannot write " + path("missing/loss.svg") + ": No such file or directory");
  write(path("file"), "");
  EXPECT_EQ(failureOf(path("file/loss.svg")),
            "cannot write " + path("file/loss.svg") + ": Not a directory");
  EXPECT_TRUE(fs::is_directory(path("folder.svg")));
}

// Root writes where permissions forbid it: as root the attempt is made as nobody, in a child.
std::string failureAsAnOrdinaryUser(const std::string& target) {
  if (::geteuid() != 0) return AtomicOutputFileTest::failureOf(target);
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    // The group goes first: once the user id is dropped, the process may no longer change its
    // group.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    const std::string message = AtomicOutputFileTest::failureOf(target);
    const bool sent =
        ::write(ends[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(ends[1]);
  std::string message;
  char block[256];
  // Reading ends when no write end is open, which is why the parent closed its own copy first;
  // otherwise this would wait forever.
  for (ssize_t got; (got = ::read(ends[0], block, sizeof block)) > 0;)
    message.append(block, static_cast<std::size_t>(got));
  ::close(ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? message : "the child failed";
}

TEST_F(AtomicOutputFileTest, AReadOnlyFolderOrFileIsRefused) {
  // A folder anyone may write to, so that only the file's own permissions protect it.
  fs::permissions(folder_, fs::perms::all);
  const std::string protectedFile = path("protected.svg");
  write(protectedFile, "old");
  fs::permissions(protectedFile,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Renaming over a file needs rights on its folder only, so this refusal comes from the explicit
  // access() check.
  EXPECT_EQ(failureAsAnOrdinaryUser(protectedFile),
            "cannot write " + protectedFile + ": Permission denied");
  EXPECT_EQ(contents(protectedFile), "old");
  fs::create_directory(path("read-only"));
  fs::permissions(path("read-only"), fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(failureAsAnOrdinaryUser(path("read-only/loss.svg")),
            "cannot write " + path("read-only/loss.svg") + ": Permission denied");
  EXPECT_TRUE(fs::is_empty(path("read-only")));
}

// Everything a FIFO's reader gets until the writer closes it, read on a thread of its own.
std::future<std::string> readAll(const std::string& fifo) {
  // Opening a FIFO waits for the other side, so reader and writer need separate threads; a
  // deferred task would not start until get(), after the writer had already blocked. The path is
  // captured by copy because the thread can outlive the caller's string.
  return std::async(std::launch::async, [fifo] {
    std::ostringstream text;
    text << std::ifstream(fifo, std::ios::binary).rdbuf();
    return text.str();
  });
}

// The size counts the opening tag and the padding but not the closing tag: plot(300000) is 300006
// bytes. The closing tag at the end makes a cut-off write visible.
std::string plot(std::size_t size) {
  std::string text = "<svg>";
  text.resize(size, 'p');
  return text + "</svg>";
}

TEST_F(AtomicOutputFileTest, AFifoIsWrittenForItsReaderAndStaysAFifo) {
  const std::string fifo = path("loss.svg");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("loss.svg", path("link.svg"));
  for (const std::string& target : {fifo, path("link.svg")}) {
    // Must start before the AtomicOutputFile is built, whose constructor waits for a reader.
    std::future<std::string> reader = readAll(fifo);
    {
      AtomicOutputFile file(target);
      file.stream() << plot(300000);  // more than the pipe holds at once
      file.commit();
      EXPECT_FALSE(file.sharesStandardOutput());
    }
    EXPECT_EQ(reader.get(), plot(300000)) << target;
    EXPECT_TRUE(fs::is_fifo(fifo)) << target;
  }
  EXPECT_TRUE(fs::is_symlink(path("link.svg")));
  EXPECT_EQ(names(), (std::vector<std::string>{"link.svg", "loss.svg"}));
}

TEST_F(AtomicOutputFileTest, ALinkToAnOpenDescriptorIsWrittenThroughAndStaysALink) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string link = path("out.svg");
  // The link leads to another link, under /proc, which is opened rather than followed. That gives
  // a second descriptor for the pipe, so commit() closes its own and ends[1] still has to be
  // closed here.
  fs::create_symlink("/proc/self/fd/" + std::to_string(ends[1]), link);
  {
    AtomicOutputFile file(link);
    file.stream() << "<svg/>";
    file.commit();
  }
  ::close(ends[1]);
  char got[64];
  const ssize_t size = ::read(ends[0], got, sizeof got);
  ::close(ends[0]);
  // A failed read returns -1, which would become a huge length when cast; it counts as 0 instead.
  EXPECT_EQ(std::string(got, static_cast<std::size_t>(std::max<ssize_t>(size, 0))), "<svg/>");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(names(), std::vector<std::string>{"out.svg"});
}

TEST_F(AtomicOutputFileTest, ALinkWhoseTargetIsMissingCreatesItThereAndStaysALink) {
  fs::create_directory(path("plots"));
  fs::create_symlink("plots/new.svg", path("first.svg"));
  fs::create_symlink(path("first.svg"), path("second.svg"));  // a chain, relative then absolute
  {
    // The walk goes from second.svg to first.svg to plots/new.svg, where nothing exists yet, so
    // the temporary file is made in plots and renamed there.
    AtomicOutputFile file(path("second.svg"));
    file.stream() << "new";
    file.commit();
  }
  EXPECT_EQ(contents(path("plots/new.svg")), "new");
  EXPECT_TRUE(fs::is_symlink(path("first.svg")));
  EXPECT_TRUE(fs::is_symlink(path("second.svg")));
  EXPECT_EQ(names(), (std::vector<std::string>{"first.svg", "plots", "second.svg"}));
}

TEST_F(AtomicOutputFileTest, ALoopOfLinksIsRefused) {
  fs::create_symlink("b.svg", path("a.svg"));
  fs::create_symlink("a.svg", path("b.svg"));
  // The walk gives up after 41 lookups and reports ELOOP under the name the caller gave, not the
  // link it stopped at.
  EXPECT_EQ(failureOf(path("a.svg")),
            "cannot write " + path("a.svg") + ": Too many levels of symbolic links");
  EXPECT_TRUE(fs::is_symlink(path("a.svg")));
}

TEST_F(AtomicOutputFileTest, ADeviceThatRefusesTheBytesStaysADeviceAndTheFailureIsSaid) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  // The numbers of /dev/full: every write fails, as on a full disk.
  const std::string device = path("full.svg");
  ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 7)), 0);
  // Opening the device succeeds; commit() finds the stream failed and reports the error the buffer
  // kept.
  EXPECT_EQ(failureOf(device), "cannot write " + device + ": No space left on device");
  struct stat status;
  ASSERT_EQ(::stat(device.c_str(), &status), 0);
  // A rename would have put a regular file here, so the type and both device numbers are checked.
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(::major(status.st_rdev), 1u);
  EXPECT_EQ(::minor(status.st_rdev), 7u);
  EXPECT_EQ(names(), std::vector<std::string>{"full.svg"});
}

}  // namespace
}  // namespace quillons
