#include "platform/ui/paint/vector_state.h"

#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
#include <immintrin.h>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#define ZIRVEL_X86 1
#endif

namespace platform::ui {

#ifdef ZIRVEL_X86
namespace {

#if defined(_MSC_VER) && !defined(__clang__)
bool hasAvx()
{
    int info[4];
    __cpuid(info, 1);
    const bool osSaves = info[2] & (1 << 27);
    const bool avx = info[2] & (1 << 28);
    // The system must save the vector registers' upper halves on a task switch.
    return osSaves && avx && (_xgetbv(0) & 6) == 6;
}

void zeroUpper()
{
    _mm256_zeroupper();
}
#else
bool hasAvx()
{
    // Also checks that the system saves the upper halves.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

__attribute__((target("avx"))) void zeroUpper()
{
    _mm256_zeroupper();
}
#endif

const bool kHasAvx = hasAvx();

}  // namespace

void clearUpperVectorState()
{
    if (kHasAvx)
        zeroUpper();
}
#else
void clearUpperVectorState() {}
#endif

}  // namespace platform::ui
