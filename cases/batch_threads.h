#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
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

/// How many cases a batch reads ahead, per job, before it writes their answers in order: enough to keep
/// every thread busy, few enough that a batch of any length needs little memory.
inline constexpr std::size_t CasesAheadPerJob = 128;

/// Runs a batch a chunk of cases at a time: `read(chunk)` fills the first places of the next chunk and
/// says how many it filled (0 at the end of the input), `work(item)` calculates one case on one of `jobs`
/// threads, and `write(item)` writes its answer, in the order read, and says whether the output still
/// takes more. With more than one job, the answers of a chunk are written and the next chunk read while
/// the chunk between is calculated; with one, everything runs on the calling thread.
template <typename Item, typename Read, typename Work, typename Write>
void RunInChunks(int jobs, Read read, Work work, Write write) {
    const std::size_t size = CasesAheadPerJob * static_cast<std::size_t>(jobs > 1 ? jobs : 1);
    std::vector<Item> chunks[2] = {std::vector<Item>(size), std::vector<Item>(jobs > 1 ? size : 0)};
    const auto writeAll = [&](const std::vector<Item>& chunk, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (!write(chunk[i]))
                return false;
        return true;
    };
    if (jobs <= 1) {
        for (std::size_t count = read(chunks[0]); count > 0; count = read(chunks[0])) {
            for (std::size_t i = 0; i < count; ++i)
                work(chunks[0][i]);
            if (!writeAll(chunks[0], count))
                return;
        }
        return;
    }
    BatchThreads threads(jobs);
    std::size_t counts[2] = {read(chunks[0]), 0};
    int current = 0;
    while (counts[current] > 0) {
        std::vector<Item>& chunk = chunks[current];
        const std::function<void(std::size_t)> calculate = [&chunk, &work](std::size_t i) { work(chunk[i]); };
        threads.Start(counts[current], calculate);
        // Meanwhile: the answers of the chunk before, then the next chunk into its place.
        const int other = 1 - current;
        const bool writing = writeAll(chunks[other], counts[other]);
        counts[other] = writing ? read(chunks[other]) : 0;
        threads.Wait();
        if (!writing)
            return;
        current = other;
    }
    // The last chunk calculated is the one before the empty one.
    writeAll(chunks[1 - current], counts[1 - current]);
}
