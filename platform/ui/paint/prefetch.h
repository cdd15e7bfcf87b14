#pragma once
// Asks the processor to bring memory into the cache ahead of its use, so that reading it later
// does not wait. A hint: it changes nothing but the time, and does nothing where the compiler
// offers no way to give it.
#include <cstddef>

#if defined(_MSC_VER) && !defined(__clang__) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

namespace platform::ui {

inline void prefetch(const void* data, std::size_t bytes)
{
    constexpr std::size_t kLine = 64;
    const char* p = static_cast<const char*>(data);
    for (std::size_t at = 0; at < bytes; at += kLine) {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(p + at);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
        _mm_prefetch(p + at, _MM_HINT_T0);
#else
        (void)p;
#endif
    }
}

}  // namespace platform::ui
