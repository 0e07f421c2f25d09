#include "batch_threads.h"

#include <algorithm>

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
