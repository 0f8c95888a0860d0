// The threaded writer against one thread writing every chunk in turn: the same bytes in every
// case, a thread stuck on the next chunk to write not holding up the rest, and failures reported
// once every thread has stopped.
#include "cli/ordered_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "cli/output_stream.h"

namespace quillons {
namespace {

// A chunk's bytes, of a length that varies from chunk to chunk, so that a chunk out of place or
// written twice shows.
std::string chunkText(std::size_t chunk) {
  return "chunk " + std::to_string(chunk) + std::string(chunk % 7, '.') + "\n";
}

std::string expectedText(std::size_t count) {
  std::string text;
  for (std::size_t chunk = 0; chunk < count; ++chunk) text += chunkText(chunk);
  return text;
}

class TextWorker : public ChunkWorker {
 public:
  void format(std::size_t chunk, RowBuffer& out) override { out.text(chunkText(chunk)); }
};

std::unique_ptr<ChunkWorker> newTextWorker() {
  return std::make_unique<TextWorker>();
}

TEST(OrderedChunks, EveryCountOnEveryNumberOfThreadsWritesTheChunksInOrder) {
  for (std::size_t count : {0u, 1u, 2u, 7u, 100u, 3000u}) {
    for (int jobs : {1, 2, 3, 8, 16, 100}) {
      std::ostringstream out;
      std::vector<std::size_t> told;
      writeChunksInOrder(out, count, jobs, newTextWorker,
                         [&](std::size_t chunks) { told.push_back(chunks); });
      ASSERT_EQ(out.str(), expectedText(count)) << count << " chunks, --jobs " << jobs;
      ASSERT_EQ(told.size(), count) << count << " chunks, --jobs " << jobs;
      for (std::size_t i = 0; i < told.size(); ++i) ASSERT_EQ(told[i], i + 1);
    }
  }
}

// A thread that takes chunk 0 and then stops until chunk 0 is out, as if descheduled for the whole
// run: the others fill the window and the writer formats chunk 0 again, so the run ends, with
// chunk 0 written once.
TEST(OrderedChunks, AThreadStuckOnTheNextChunkHoldsUpNoOther) {
  constexpr std::size_t count = 500;
  const std::thread::id writer = std::this_thread::get_id();
  std::mutex mutex;
  std::condition_variable changed;
  bool stuckOnChunk0 = false;
  std::size_t written = 0;
  std::atomic<int> formatsOfChunk0{0};

  class StuckWorker : public ChunkWorker {
   public:
    StuckWorker(std::mutex& mutex, std::condition_variable& changed, bool& stuck,
                std::size_t& written, std::atomic<int>& formats)
        : mutex_(mutex), changed_(changed), stuck_(stuck), written_(written), formats_(formats) {}
    void format(std::size_t chunk, RowBuffer& out) override {
      if (chunk == 0 && formats_++ == 0) {
        std::unique_lock lock(mutex_);
        stuck_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return written_ >= 1; });
      }
      out.text(chunkText(chunk));
    }

   private:
    std::mutex& mutex_;
    std::condition_variable& changed_;
    bool& stuck_;
    std::size_t& written_;
    std::atomic<int>& formats_;
  };

  std::ostringstream out;
  writeChunksInOrder(
      out, count, 4,
      [&]() -> std::unique_ptr<ChunkWorker> {
        // The writer's own worker is made once the other threads run: it starts only when one of
        // them is stuck on chunk 0.
        if (std::this_thread::get_id() == writer) {
          std::unique_lock lock(mutex);
          changed.wait(lock, [&] { return stuckOnChunk0; });
        }
        return std::make_unique<StuckWorker>(mutex, changed, stuckOnChunk0, written,
                                             formatsOfChunk0);
      },
      [&](std::size_t chunks) {
        std::lock_guard lock(mutex);
        written = chunks;
        changed.notify_all();
      });
  EXPECT_EQ(out.str(), expectedText(count));
  EXPECT_EQ(formatsOfChunk0.load(), 2);
}

class FailingWorker : public ChunkWorker {
 public:
  explicit FailingWorker(std::size_t failing) : failing_(failing) {}
  void format(std::size_t chunk, RowBuffer& out) override {
    if (chunk == failing_) throw std::runtime_error("chunk " + std::to_string(chunk) + " failed");
    out.text(chunkText(chunk));
  }

 private:
  std::size_t failing_;
};

TEST(OrderedChunks, AWorkersFailureIsThrownOnceEveryThreadHasStopped) {
  for (int jobs : {1, 2, 8}) {
    for (std::size_t failing : {0u, 37u, 399u}) {
      std::ostringstream out;
      try {
        writeChunksInOrder(out, 400, jobs,
                           [&] { return std::make_unique<FailingWorker>(failing); });
        ADD_FAILURE() << "no failure, --jobs " << jobs;
      } catch (const std::runtime_error& failure) {
        EXPECT_EQ(failure.what(), "chunk " + std::to_string(failing) + " failed");
      }
      // What was written is the chunks before the failing one, in order.
      EXPECT_EQ(expectedText(400).rfind(out.str(), 0), 0u) << "--jobs " << jobs;
      EXPECT_LE(out.str().size(), expectedText(failing).size()) << "--jobs " << jobs;
    }
  }
}

// A stream whose writes fail once so many bytes have gone, as a full disk does.
class FullAfter : public std::streambuf {
 public:
  explicit FullAfter(std::size_t room) : room_(room) {}

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    const auto wanted = static_cast<std::size_t>(count);
    if (wanted > room_) return 0;
    room_ -= wanted;
    return count;
  }
  int_type overflow(int_type c) override {
    return xsputn(nullptr, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::size_t room_;
};

TEST(OrderedChunks, AWriteThatFailsThrowsTheOutputError) {
  for (int jobs : {1, 3, 8}) {
    FullAfter full(5000);
    std::ostream out(&full);
    EXPECT_THROW(writeChunksInOrder(out, 3000, jobs, newTextWorker), OutputError)
        << "--jobs " << jobs;
  }
}

TEST(DefaultJobs, TheOtherRunnableTasksAreReadFromTheLoadAverage) {
  struct Case {
    std::string_view loadavg;
    int others;
  };
  const Case cases[] = {
      {"0.52 0.58 0.59 1/612 12345\n", 0},  // this process alone
      {"0.52 0.58 0.59 3/612 12345", 2},
      {"21.07 20.10 13.50 22/1790 99", 21},
      {"0.52 0.58 0.59 0/612 12345", 0},
      {"", 0},
      {"0.52 0.58", 0},
      {"0.52 0.58 0.59 many/612", 0},
      {"0.52 0.58 0.59 7", 0},  // cut off before the slash
  };
  for (const Case& c : cases) EXPECT_EQ(othersRunning(c.loadavg), c.others) << c.loadavg;
}

TEST(DefaultJobs, OneThreadForEachProcessorOtherWorkLeavesFree) {
  struct Case {
    int available, machine, others, jobs;
  };
  const Case cases[] = {
      {8, 8, 0, 8},     // an idle machine
      {8, 8, 1, 7},     // one core busy
      {8, 15, 7, 8},    // pinned to eight, the others' work elsewhere
      {15, 15, 21, 1},  // a machine with more work than cores
      {1, 15, 0, 1},    // taskset -c 0
      {4, 15, 13, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(freeProcessors(c.available, c.machine, c.others), c.jobs)
        << c.available << " of " << c.machine << ", " << c.others << " others";
  EXPECT_GE(defaultJobs(), 1);
  EXPECT_LE(defaultJobs(), availableProcessors());
}

}  // namespace
}  // namespace quillons
