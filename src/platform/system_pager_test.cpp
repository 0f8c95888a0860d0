#include "platform/system_pager.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/screen.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

// Remembers the files it was asked to show.
class FallbackPager : public Pager {
 public:
  void show(std::string_view name) override { shown.emplace_back(name); }
  std::vector<std::string> shown;
};

// Outside pagers as scripts in a folder that is the whole PATH, with standard input away from any
// terminal, so that the test's own terminal, if it has one, is never handed over.
class SystemPagerTest : public testing::Test {
 protected:
  SystemPagerTest()
      : folder_(fs::temp_directory_path() / ("quillons-pager-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_ / "bin");
    std::ofstream(readme()) << "LATEST INFORMATION\n";
    const char* path = std::getenv("PATH");
    savedPath_ = path != nullptr ? path : "";
    setenv("PATH", (folder_ / "bin").c_str(), 1);
    savedInput_ = dup(STDIN_FILENO);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    close(nothing);
  }
  ~SystemPagerTest() override {
    dup2(savedInput_, STDIN_FILENO);
    close(savedInput_);
    setenv("PATH", savedPath_.c_str(), 1);
    fs::remove_all(folder_);
  }

  std::string readme() const { return (folder_ / "README.DOC").string(); }
  std::string record() const { return (folder_ / "record.txt").string(); }
  std::string recorded() const {
    std::ifstream in(record());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A pager called `name` that records what it was given and how it runs, then does `then`; only
  // the shell's own commands, as the PATH holds nothing else.
  void installPager(const std::string& name, const std::string& then = "") const {
    const fs::path script = folder_ / "bin" / name;
    std::ofstream(script) << "#!/bin/sh\n"
                          << "read -r _ _ _ _ group _ < /proc/$$/stat\n"
                          << "while read -r key value; do\n"
                          << "  [ \"$key\" = SigIgn: ] && ignored=$value\n"
                          << "done < /proc/$$/status\n"
                          << "echo \"${0##*/} $*|$$ $group|$ignored\" > '" << record() << "'\n"
                          << then << "\n";
    fs::permissions(script, fs::perms::owner_all);
  }

  void show(const std::string& file) {
    Screen screen;
    Terminal terminal(screen);
    SystemPager(terminal, fallback).show(file);
  }

  FallbackPager fallback;

 private:
  fs::path folder_;
  std::string savedPath_;
  int savedInput_ = -1;
};

TEST_F(SystemPagerTest, LessShowsTheFileInAProcessGroupOfItsOwnWithEverySignalAtItsDefault) {
  installPager("less");
  installPager("more");
  // The program ignores the signals a device raises; the pager must not inherit that.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previous);
  show(readme());
  sigaction(SIGPIPE, &previous, nullptr);

  EXPECT_TRUE(fallback.shown.empty());
  std::istringstream fields(recorded());
  std::string command, process, ignored;
  std::getline(fields, command, '|');
  std::getline(fields, process, '|');
  std::getline(fields, ignored);
  EXPECT_EQ(command, "less -e -K " + readme());
  std::istringstream ids(process);
  std::string pid, group;
  ids >> pid >> group;
  EXPECT_EQ(pid, group) << "the pager leads a process group of its own";
  // The standard signals, 1 to 31; the C library's own, above them, are not for a program to set.
  EXPECT_EQ(std::stoull(ignored, nullptr, 16) & 0x7fffffffULL, 0u) << "ignored: " << ignored;
}

TEST_F(SystemPagerTest, MoreWhereThereIsNoLess) {
  installPager("more");
  show(readme());
  EXPECT_TRUE(recorded().starts_with("more " + readme() + "|")) << recorded();
  EXPECT_TRUE(fallback.shown.empty());
}

TEST_F(SystemPagerTest, WithoutAPagerTheFallbackShowsTheFile) {
  show(readme());
  EXPECT_EQ(fallback.shown, std::vector<std::string>{readme()});
}

// An outside pager would say so on the cleared screen and be gone before it could be read.
TEST_F(SystemPagerTest, AFileThatCannotBeReadGoesToTheFallbackWithoutAnOutsidePager) {
  installPager("less");
  const std::string missing = readme() + ".missing";
  const std::string folder = fs::path(readme()).parent_path().string();
  for (const std::string& file : {missing, folder}) {
    show(file);
    EXPECT_FALSE(fs::exists(record())) << file;
  }
  EXPECT_EQ(fallback.shown, (std::vector<std::string>{missing, folder}));
}

// However the pager ends, the program goes on; one that stops (Ctrl+Z) is continued, as no shell
// will do it, and runs to its end.
TEST_F(SystemPagerTest, EveryWayThePagerEndsReturnsToTheProgram) {
  struct Ending {
    std::string script;
    bool goesOn;  // the pager's script runs on after its first command
  };
  const std::vector<Ending> endings = {
      {"exit 0", false},        {"exit 3", false},        {"kill -QUIT $$", false},
      {"kill -KILL $$", false}, {"kill -SEGV $$", false}, {"kill -INT $$", false},
      {"kill -TSTP $$", true},  {"kill -STOP $$", true},  {"kill -STOP $$; kill -TSTP $$", true},
  };
  for (const Ending& ending : endings) {
    installPager("less", ending.script + "\necho went-on >> '" + record() + "'");
    show(readme());
    EXPECT_EQ(recorded().find("went-on") != std::string::npos, ending.goesOn) << ending.script;
  }
  EXPECT_TRUE(fallback.shown.empty());
}

}  // namespace
}  // namespace quillons
