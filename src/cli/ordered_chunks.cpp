#include "cli/ordered_chunks.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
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

// The chunks in flight: chunk n is formatted into slot n % slots.size() once chunk
// n - slots.size() has been written from it.
class ChunkQueue {
 public:
  ChunkQueue(std::size_t count, std::size_t slots) : count_(count), slots_(slots) {}

  // The next chunk to format, once its slot is free; false when there is none or the run stops.
  bool take(std::size_t& chunk) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    free_.wait(lock,
               [&] { return stopped_ || next_ >= count_ || next_ < written_ + slots_.size(); });
    --waiting_;
    if (stopped_ || next_ >= count_) return false;
    chunk = next_++;
    return true;
  }
  RowBuffer& slot(std::size_t chunk) { return slots_[chunk % slots_.size()].buffer; }
  // Every wake-up is a system call and a switch of threads, as costly as formatting a few hundred
  // rows: only the writer waiting for this very chunk is woken, and one worker for a freed slot.
  void formatted(std::size_t chunk) {
    bool awaited = false;
    {
      std::lock_guard lock(mutex_);
      slots_[chunk % slots_.size()].ready = true;
      awaited = chunk == awaited_;
    }
    if (awaited) ready_.notify_one();
  }
  // Waits for the chunk; false when a worker failed.
  bool awaitFormatted(std::size_t chunk) {
    std::unique_lock lock(mutex_);
    awaited_ = chunk;
    ready_.wait(lock, [&] { return failure_ || slots_[chunk % slots_.size()].ready; });
    return !failure_;
  }
  void written(std::size_t chunk) {
    bool waiting = false;
    {
      std::lock_guard lock(mutex_);
      slots_[chunk % slots_.size()].ready = false;
      ++written_;
      waiting = waiting_ != 0;
    }
    if (waiting) free_.notify_one();
  }
  void fail(std::exception_ptr failure) {
    {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = failure;
      stopped_ = true;
    }
    ready_.notify_all();
    free_.notify_all();
  }
  void stop() { fail(nullptr); }
  std::exception_ptr failure() {
    std::lock_guard lock(mutex_);
    return failure_;
  }

 private:
  // A line of its own for each slot: a thread moves its buffer's end with every field it writes.
  struct alignas(64) Slot {
    RowBuffer buffer;
    bool ready = false;
  };

  std::mutex mutex_;
  std::condition_variable free_, ready_;
  const std::size_t count_;
  std::vector<Slot> slots_;
  std::size_t next_ = 0, written_ = 0;
  std::size_t awaited_ = 0;  // the chunk the writer waits for
  int waiting_ = 0;          // workers waiting for a free slot
  bool stopped_ = false;
  std::exception_ptr failure_;
};

void work(ChunkQueue& queue, const std::function<std::unique_ptr<ChunkWorker>()>& newWorker) {
  try {
    const std::unique_ptr<ChunkWorker> worker = newWorker();
    std::size_t chunk = 0;
    while (queue.take(chunk)) {
      RowBuffer& buffer = queue.slot(chunk);
      buffer.clear();
      worker->format(chunk, buffer);
      queue.formatted(chunk);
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
  void start(int count, const std::function<std::unique_ptr<ChunkWorker>()>& newWorker) {
    for (int i = 0; i < count; ++i)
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
  if (threads <= 1) {
    const std::unique_ptr<ChunkWorker> worker = newWorker();
    RowBuffer buffer;
    for (std::size_t chunk = 0; chunk < count; ++chunk) {
      buffer.clear();
      worker->format(chunk, buffer);
      writeChunk(out, buffer);
      if (written) written(chunk + 1);
    }
    return;
  }
  ChunkQueue queue(count, 2 * threads);
  {
    Workers workers(queue);
    workers.start(static_cast<int>(threads), newWorker);
    for (std::size_t chunk = 0; chunk < count; ++chunk) {
      if (!queue.awaitFormatted(chunk)) break;
      writeChunk(out, queue.slot(chunk));
      queue.written(chunk);
      if (written) written(chunk + 1);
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

}  // namespace quillons
