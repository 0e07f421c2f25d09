#include "batch_threads.h"

#include <algorithm>
#include <system_error>

int DefaultBatchJobs() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

BatchThreads::BatchThreads(int threads) {
    threads_.reserve(static_cast<std::size_t>(std::max(threads, 1)));
    for (int t = 0; t < std::max(threads, 1); ++t)
        threads_.emplace_back([this] { Serve(); });
}

BatchThreads::~BatchThreads() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void BatchThreads::Start(std::size_t count, const std::function<void(std::size_t)>& work) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        threadsDone_ = 0;
        ++round_;
    }
    started_.notify_all();
}

void BatchThreads::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait(lock, [this] { return threadsDone_ == threads_.size(); });
    if (failure_) {
        std::exception_ptr failure = failure_;
        failure_ = nullptr;
        std::rethrow_exception(failure);
    }
}

void BatchThreads::Serve() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        started_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_)
            return;
        seen = round_;
        // Calls are taken one at a time, so that a slow case holds up no other thread.
        lock.unlock();
        for (std::size_t i = next_++; i < count_; i = next_++) {
            try {
                (*work_)(i);
            } catch (...) {
                const std::lock_guard<std::mutex> failed(mutex_);
                if (!failure_)
                    failure_ = std::current_exception();
                next_ = count_; // the batch stops as it would on one thread
            }
        }
        lock.lock();
        if (++threadsDone_ == threads_.size())
            ended_.notify_all();
    }
}

void RunInTurns(int jobs, std::size_t places, const std::function<std::size_t(std::size_t)>& read,
                const std::function<void(std::size_t, std::size_t)>& work,
                const std::function<bool(std::size_t, std::size_t)>& write) {
    // Turns are numbered in the order of the input; turn t is read into place t % places.
    std::mutex reading; // held by the one thread that reads; guards `nextRead` and `ended`
    std::uint64_t nextRead = 0;
    bool ended = false;
    std::mutex mutex; // guards everything below
    std::condition_variable placeFreed;
    std::vector<std::size_t> counts(places, 0);
    std::vector<char> calculated(places, 0);
    std::uint64_t nextWrite = 0;
    bool writing = false; // a thread is writing the turns calculated, in order
    bool stopped = false; // an output that failed or an exception: nothing more is read or written
    std::exception_ptr failure;

    const auto serve = [&] {
        try {
            for (;;) {
                std::size_t place = 0;
                std::size_t count = 0;
                {
                    const std::lock_guard<std::mutex> readLock(reading);
                    if (ended)
                        return;
                    {
                        std::unique_lock<std::mutex> lock(mutex);
                        placeFreed.wait(lock, [&] { return stopped || nextRead - nextWrite < places; });
                        if (stopped)
                            return;
                    }
                    place = static_cast<std::size_t>(nextRead % places);
                    count = read(place);
                    if (count == 0) {
                        ended = true;
                        return;
                    }
                    ++nextRead;
                }
                work(place, count);
                // The turn is calculated; whoever finds the next turn to write calculated writes it, and
                // those after it, while the others go on reading and calculating.
                std::unique_lock<std::mutex> lock(mutex);
                counts[place] = count;
                calculated[place] = 1;
                if (writing)
                    continue;
                writing = true;
                while (!stopped && calculated[nextWrite % places]) {
                    const std::size_t next = static_cast<std::size_t>(nextWrite % places);
                    const std::size_t written = counts[next];
                    lock.unlock();
                    const bool taken = write(next, written);
                    lock.lock();
                    calculated[next] = 0;
                    ++nextWrite;
                    stopped = stopped || !taken;
                    placeFreed.notify_all();
                }
                writing = false;
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex);
            if (!failure)
                failure = std::current_exception();
            stopped = true;
            placeFreed.notify_all();
        }
    };

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(std::max(jobs - 1, 0)));
    try {
        for (int t = 1; t < jobs; ++t)
            threads.emplace_back(serve);
    } catch (const std::system_error&) {
        // No more threads to be had: the batch runs on those it has, the calling thread at least.
    }
    serve();
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}
