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

void RunInTurns(int jobs, std::size_t placesPerJob, const std::function<bool(std::size_t)>& read,
                const std::function<void(std::size_t)>& work, const std::function<bool(std::size_t)>& write) {
    const std::size_t threadCount = static_cast<std::size_t>(std::max(jobs, 1));
    const std::size_t places = threadCount * placesPerJob;
    // Thread k reads into places k * placesPerJob onwards only: the memory of a place's cases stays with
    // the thread that fills it, which costs less than memory that moves from thread to thread.
    std::vector<char> inUse(places, 0);
    // Turns are numbered in the order of the input; at most `places` are read and not yet written, and
    // turn t's place is kept at t % places.
    struct Turn {
        std::size_t place = 0;
        bool calculated = false;
    };
    std::vector<Turn> turns(places);
    std::mutex reading; // held by the one thread that reads; guards `nextRead` and `ended`
    std::uint64_t nextRead = 0;
    bool ended = false;
    std::mutex mutex; // guards everything below, and `inUse` and `turns`
    std::condition_variable placeFreed;
    std::uint64_t nextWrite = 0;
    bool writing = false; // a thread is writing the turns calculated, in order
    bool stopped = false; // an output that failed or an exception: nothing more is read or written
    std::exception_ptr failure;

    const auto serve = [&](std::size_t thread) {
        const auto own = inUse.begin() + static_cast<std::ptrdiff_t>(thread * placesPerJob);
        const auto ownEnd = own + static_cast<std::ptrdiff_t>(placesPerJob);
        const auto freePlace = [&] { return std::find(own, ownEnd, 0); };
        try {
            for (;;) {
                std::size_t place = 0;
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    // A thread whose places all wait to be written waits for one, not for the slowest.
                    placeFreed.wait(lock, [&] { return stopped || freePlace() != ownEnd; });
                    if (stopped)
                        return;
                    place = static_cast<std::size_t>(freePlace() - inUse.begin());
                    inUse[place] = 1;
                }
                std::uint64_t turn = 0;
                {
                    const std::lock_guard<std::mutex> readLock(reading);
                    ended = ended || !read(place);
                    if (ended)
                        return;
                    turn = nextRead++;
                }
                work(place);
                // The turn is calculated; whoever finds the next turn to write calculated writes it, and
                // those after it, while the others go on reading and calculating.
                std::unique_lock<std::mutex> lock(mutex);
                turns[turn % places] = {place, true};
                if (writing)
                    continue;
                writing = true;
                while (!stopped && turns[nextWrite % places].calculated) {
                    Turn& next = turns[nextWrite % places];
                    const Turn written = next;
                    lock.unlock();
                    const bool taken = write(written.place);
                    lock.lock();
                    next.calculated = false;
                    inUse[written.place] = 0;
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
    threads.reserve(threadCount - 1);
    try {
        for (std::size_t t = 1; t < threadCount; ++t)
            threads.emplace_back(serve, t);
    } catch (const std::system_error&) {
        // No more threads to be had: the batch runs on those it has, the calling thread at least.
    }
    serve(0);
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}
