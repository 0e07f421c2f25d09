#pragma once

#include <cstddef>
#include <functional>

// Calculating the cases of a batch on several threads. Each case runs in a calculation state of its
// own, which is put in force for its thread alone, so cases on different threads share nothing.

/// The jobs a batch runs on when none are asked for: one per processor core, at least one.
int DefaultBatchJobs();

/// Calls `work(i)` for every i below `count`, on up to `jobs` threads at once (on the calling thread
/// alone for one job or one call), and returns when every call has ended. A call may touch only what
/// belongs to its own i. The first exception a call throws is thrown again here, after the others end.
void ForEachOnThreads(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

/// How many cases a batch reads ahead, per job, before it writes their answers in order: enough to keep
/// every thread busy, few enough that a batch of any length needs little memory.
inline constexpr std::size_t CasesAheadPerJob = 128;
