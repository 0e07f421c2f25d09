#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Calculating the cases of a batch on several threads. Each case runs in a calculation state of its
// own, which is put in force for its thread alone, so cases on different threads share nothing.

/// The jobs a batch runs on when none are asked for: one per processor core, at least one.
int DefaultBatchJobs();

/// Threads that wait for calls to make: Start hands them `work(i)` for every i below a count, each thread
/// taking the next i not yet taken, and Wait returns once every call has ended. A call may touch only what
/// belongs to its own i.
class BatchThreads {
  public:
    explicit BatchThreads(int threads);
    ~BatchThreads();
    BatchThreads(const BatchThreads&) = delete;
    BatchThreads& operator=(const BatchThreads&) = delete;

    /// `work` must live until Wait returns.
    void Start(std::size_t count, const std::function<void(std::size_t)>& work);

    /// Waits for the calls Start handed out; the first exception one of them threw is thrown again here.
    void Wait();

  private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable ended_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t threadsDone_ = 0;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

/// How many cases a thread reads, calculates and writes at one turn: enough that taking a turn costs
/// little beside the cases, few enough that the turns of all threads need little memory.
inline constexpr std::size_t CasesPerTurn = 32;

/// How many turns a batch may have read but not yet written, per job: a thread that ends its turn before
/// the turn ahead of it has been written takes the next one instead of waiting for it.
inline constexpr std::size_t TurnsAheadPerJob = 4;

/// The threads and the order behind RunInChunks, for cases of any kind. `jobs` threads, the calling
/// thread among them, take turns, each on places of its own, `placesPerJob` of them: `read(place)` fills
/// the place with the next cases of the input and says whether there were any, `work(place)` calculates
/// them, and `write(place)` writes their answers and says whether the output still takes more. Reading
/// is one thread at a time, in the order of the input; writing too, in the same order, by whichever
/// thread finds the next turn to write calculated. No thread waits for another's cases but to read or
/// write, or when all its places wait to be written: a place is read again only once written. A failed
/// write or an exception ends the batch; the first exception is thrown again here once every thread has
/// stopped.
void RunInTurns(int jobs, std::size_t placesPerJob, const std::function<bool(std::size_t)>& read,
                const std::function<void(std::size_t)>& work, const std::function<bool(std::size_t)>& write);

/// Runs a batch a chunk of cases at a time. `read(items)` fills the first places of the next chunk and
/// says how many it filled (0 at the end of the input); `work(item, answers)` calculates one case and
/// appends its answer, if it has one, to the chunk's answers, so that they are one piece to write;
/// `write(items, count, answers)` writes a chunk, the messages of its cases and its answers, in the
/// order read, and says whether the output still takes more. With more than one job, `jobs` threads
/// read, calculate and write chunks in turn (RunInTurns), so that a batch of any length holds only a few
/// chunks at once; with one, everything runs on the calling thread.
template <typename Item, typename Read, typename Work, typename Write>
void RunInChunks(int jobs, Read read, Work work, Write write) {
    struct Chunk {
        std::vector<Item> items = std::vector<Item>(CasesPerTurn);
        std::size_t count = 0;
        std::string answers;
    };
    const auto readChunk = [&](Chunk& chunk) {
        chunk.count = read(chunk.items);
        return chunk.count > 0;
    };
    const auto workChunk = [&](Chunk& chunk) {
        chunk.answers.clear();
        for (std::size_t i = 0; i < chunk.count; ++i)
            work(chunk.items[i], chunk.answers);
    };
    const auto writeChunk = [&](const Chunk& chunk) {
        return static_cast<bool>(write(static_cast<const std::vector<Item>&>(chunk.items), chunk.count,
                                       static_cast<const std::string&>(chunk.answers)));
    };
    if (jobs <= 1) {
        Chunk chunk;
        while (readChunk(chunk)) {
            workChunk(chunk);
            if (!writeChunk(chunk))
                return;
        }
        return;
    }
    std::vector<Chunk> chunks(TurnsAheadPerJob * static_cast<std::size_t>(jobs));
    RunInTurns(
        jobs, TurnsAheadPerJob, [&](std::size_t place) { return readChunk(chunks[place]); },
        [&](std::size_t place) { workChunk(chunks[place]); },
        [&](std::size_t place) { return writeChunk(chunks[place]); });
}
