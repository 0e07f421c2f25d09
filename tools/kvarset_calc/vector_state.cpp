#include "vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Qt's text conversions (the command line is read with QCommandLineParser) run AVX code and may return
// with the upper halves of the vector registers in use. Until they are cleared, processors that keep
// the mixed state make every SSE instruction pay for it, and the SSE code of the C library's exp() and
// log(), which the calculations call thousands of times a case, ran a batch three times slower.
// Clearing them once after the command line is read is enough. bench/cli_batch_bench.sh shows the
// difference: run it with and without the call in main() on the machine in question. Processors
// without that penalty (and C libraries that pick VEX-encoded exp() and log()) show none, and lose
// nothing by the call.

#if defined(__x86_64__) || defined(__i386__)
namespace {
__attribute__((target("avx"))) void ZeroUpperVectorHalves() {
    _mm256_zeroupper();
}
} // namespace
#endif

void LeaveVectorStateClean() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        ZeroUpperVectorHalves();
#endif
}
