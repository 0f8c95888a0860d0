#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

#include "requests/chunk_worker.h"

namespace quillons {

// Formats chunks 0 to count - 1 on up to jobs threads, the writing one among them, each with a
// worker of its own, and writes them to out in order as each is ready: the bytes are those of one
// worker formatting every chunk in turn. A few chunks a thread, and at most 24, are held at once,
// so the memory does not grow with the output; a thread that is descheduled holds up the others
// no longer than the writer takes to format its chunk again. After each chunk written, written is
// told how many are. A write that fails throws OutputError once every thread has stopped.
void writeChunksInOrder(std::ostream& out, std::size_t count, int jobs,
                        const std::function<std::unique_ptr<ChunkWorker>()>& newWorker,
                        const std::function<void(std::size_t chunks)>& written = {});

// The processors this process may run on (as taskset limits them), at least 1.
int availableProcessors();

// The threads a sweep takes unless told: one for each processor it may run on that other work
// leaves free, at least 1. Threads beyond the processors free gain nothing and cost their
// hand-overs; what is free is read from the tasks runnable at the start.
int defaultJobs();

// The parts of defaultJobs: the runnable tasks other than this one from the text of /proc/loadavg
// (0 when it cannot be read), and the processors free of them among those this process may run
// on, of a machine of so many.
int othersRunning(std::string_view loadavg);
int freeProcessors(int available, int machine, int othersRunning);

}  // namespace quillons
