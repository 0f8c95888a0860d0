#include "cli/ordered_chunks.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/output_stream.h"

namespace quillons {
namespace {

void writeChunk(std::ostream& out, const RowBuffer& chunk) {
  const std::string_view bytes = chunk.bytes();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  checkWritten(out, "standard output");
}

// The buffers a run may hold: enough for every thread to run some chunks ahead of the one being
// written, few enough that the memory stays bounded whatever the number of threads.
std::size_t bufferCount(std::size_t threads) {
  return std::clamp<std::size_t>(3 * threads, 8, 24);
}

// The chunks in flight. Chunks are handed out in order, each with a free buffer of a pool, while
// it lies within the window ahead of the next chunk to write; the writer takes a finished chunk
// without a lock. A thread that is descheduled while it formats the next chunk to write must not
// stop the others: once they have filled the window, the writer formats that chunk again itself
// (the bytes are the same) and the slow thread's copy is dropped when it comes.
class ChunkQueue {
 public:
  ChunkQueue(std::size_t count, std::size_t buffers)
      : count_(count), buffers_(buffers), window_(8 * buffers), entries_(window_) {
    for (RowBuffer& buffer : buffers_) free_.push_back(&buffer);
  }

  // The next chunk to format and the buffer to format it in, once one may be taken; false when
  // there is none or the run stops.
  bool take(std::size_t& chunk, RowBuffer*& buffer) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    freed_.wait(lock, [&] { return stopped_ || next_ >= count_ || takeable(); });
    --waiting_;
    if (stopped_ || next_ >= count_) return false;
    takeLocked(chunk, buffer);
    return true;
  }

  // Every wake-up is a system call and a switch of threads: only the writer waiting for this very
  // chunk is woken, and one worker for a freed buffer.
  void formatted(std::size_t chunk, RowBuffer* buffer) {
    bool awaited = false, freed = false;
    {
      std::lock_guard lock(mutex_);
      Entry& entry = entries_[chunk % window_];
      if (chunk < written_) {  // already written from the writer's own copy
        entry.held = false;
        releaseLocked(buffer);
        freed = waiting_ != 0;
      } else {
        entry.ready.store(buffer, std::memory_order_release);
        awaited = writerWaiting_ && chunk == written_;
      }
    }
    if (awaited) ready_.notify_one();
    if (freed) freed_.notify_one();
  }

  // What the writer does next for chunk n, the next to write.
  enum class Step { Write, Format, Rescue, Failed };
  // The chunk's buffer once it is formatted; otherwise another chunk to format meanwhile, or the
  // order to format chunk n itself because the window is full behind it; at the end of the run,
  // waits for it.
  Step next(std::size_t n, RowBuffer*& buffer, std::size_t& other) {
    if ((buffer = entries_[n % window_].ready.load(std::memory_order_acquire))) return Step::Write;
    std::unique_lock lock(mutex_);
    for (;;) {
      if (failure_) return Step::Failed;
      if ((buffer = entries_[n % window_].ready.load(std::memory_order_acquire)))
        return Step::Write;
      if (next_ < count_) {
        if (!takeable()) return Step::Rescue;
        takeLocked(other, buffer);
        return Step::Format;
      }
      writerWaiting_ = true;
      ready_.wait(lock);
      writerWaiting_ = false;
    }
  }

  // Chunk n is out, from the pool's buffer or the writer's own copy.
  void written(std::size_t n) {
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      Entry& entry = entries_[n % window_];
      if (RowBuffer* buffer = entry.ready.load(std::memory_order_relaxed)) {
        entry.ready.store(nullptr, std::memory_order_relaxed);
        entry.held = false;
        releaseLocked(buffer);
      }
      written_ = n + 1;
      wake = waiting_ != 0;
    }
    if (wake) freed_.notify_one();
  }

  void fail(std::exception_ptr failure) {
    {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = failure;
      stopped_ = true;
    }
    ready_.notify_all();
    freed_.notify_all();
  }
  void stop() { fail(nullptr); }
  std::exception_ptr failure() {
    std::lock_guard lock(mutex_);
    return failure_;
  }

 private:
  struct Entry {
    std::atomic<RowBuffer*> ready{nullptr};  // set once the chunk is formatted
    bool held = false;                       // a thread formats into it or its buffer waits
  };

  bool takeable() const {
    return next_ < written_ + window_ && !free_.empty() && !entries_[next_ % window_].held;
  }
  void takeLocked(std::size_t& chunk, RowBuffer*& buffer) {
    chunk = next_++;
    entries_[chunk % window_].held = true;
    buffer = free_.back();
    free_.pop_back();
  }
  void releaseLocked(RowBuffer* buffer) { free_.push_back(buffer); }

  std::mutex mutex_;
  std::condition_variable freed_, ready_;
  const std::size_t count_;
  std::vector<RowBuffer> buffers_;
  std::vector<RowBuffer*> free_;
  const std::size_t window_;  // chunks that may be taken ahead of the next to write
  std::vector<Entry> entries_;
  std::size_t next_ = 0, written_ = 0;
  int waiting_ = 0;  // workers waiting to take a chunk
  bool writerWaiting_ = false;
  bool stopped_ = false;
  std::exception_ptr failure_;
};

void format(ChunkWorker& worker, std::size_t chunk, RowBuffer& buffer) {
  buffer.clear();
  worker.format(chunk, buffer);
}

void work(ChunkQueue& queue, const std::function<std::unique_ptr<ChunkWorker>()>& newWorker) {
  try {
    const std::unique_ptr<ChunkWorker> worker = newWorker();
    std::size_t chunk = 0;
    RowBuffer* buffer = nullptr;
    while (queue.take(chunk, buffer)) {
      format(*worker, chunk, *buffer);
      queue.formatted(chunk, buffer);
    }
  } catch (...) {
    queue.fail(std::current_exception());
  }
}

// Stops and joins the threads on every way out.
class Workers {
 public:
  explicit Workers(ChunkQueue& queue) : queue_(queue) {}
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    queue_.stop();
    for (std::thread& thread : threads_) thread.join();
  }
  void start(std::size_t count, const std::function<std::unique_ptr<ChunkWorker>()>& newWorker) {
    for (std::size_t i = 0; i < count; ++i)
      threads_.emplace_back(work, std::ref(queue_), std::cref(newWorker));
  }

 private:
  ChunkQueue& queue_;
  std::vector<std::thread> threads_;
};

}  // namespace

void writeChunksInOrder(std::ostream& out, std::size_t count, int jobs,
                        const std::function<std::unique_ptr<ChunkWorker>()>& newWorker,
                        const std::function<void(std::size_t chunks)>& written) {
  const std::size_t threads = std::min(count, static_cast<std::size_t>(std::max(jobs, 1)));
  RowBuffer own;  // the writer's: every chunk of one thread, a rescued chunk of many
  if (threads <= 1) {
    const std::unique_ptr<ChunkWorker> worker = newWorker();
    for (std::size_t chunk = 0; chunk < count; ++chunk) {
      format(*worker, chunk, own);
      writeChunk(out, own);
      if (written) written(chunk + 1);
    }
    return;
  }
  // The writer is one of the threads that format: it formats whenever it has nothing to write.
  ChunkQueue queue(count, bufferCount(threads));
  {
    Workers workers(queue);
    workers.start(threads - 1, newWorker);
    const std::unique_ptr<ChunkWorker> worker = newWorker();
    for (std::size_t chunk = 0; chunk < count;) {
      RowBuffer* buffer = nullptr;
      std::size_t other = 0;
      const ChunkQueue::Step step = queue.next(chunk, buffer, other);
      if (step == ChunkQueue::Step::Failed) break;
      if (step == ChunkQueue::Step::Format) {
        format(*worker, other, *buffer);
        queue.formatted(other, buffer);
        continue;
      }
      if (step == ChunkQueue::Step::Rescue) {
        format(*worker, chunk, own);
        buffer = &own;
      }
      writeChunk(out, *buffer);
      queue.written(chunk);
      ++chunk;
      if (written) written(chunk);
    }
  }
  if (const std::exception_ptr failure = queue.failure()) std::rethrow_exception(failure);
}

int availableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
  return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

int othersRunning(std::string_view loadavg) {
  // "0.52 0.58 0.59 3/612 12345": the fourth field is runnable/all, the runnable counting us.
  std::size_t at = 0;
  for (int field = 0; field < 3; ++field) {
    at = loadavg.find(' ', at);
    if (at == std::string_view::npos) return 0;
    ++at;
  }
  int runnable = 0;
  const std::from_chars_result read =
      std::from_chars(loadavg.data() + at, loadavg.data() + loadavg.size(), runnable);
  if (read.ec != std::errc() || read.ptr == loadavg.data() + loadavg.size() || *read.ptr != '/')
    return 0;
  return std::max(runnable - 1, 0);
}

int freeProcessors(int available, int machine, int othersRunning) {
  return std::clamp(machine - othersRunning, 1, std::max(available, 1));
}

int defaultJobs() {
  std::ifstream file("/proc/loadavg");
  std::string loadavg;
  std::getline(file, loadavg);
  const int machine = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
  return freeProcessors(availableProcessors(), machine, othersRunning(loadavg));
}

}  // namespace quillons
