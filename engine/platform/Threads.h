#pragma once

namespace eng {

// Whether work can run on other threads. The browser build has none (it is
// built without shared memory, so a page needs no special server headers);
// there, work meant for another thread runs where it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kPlatformHasThreads = false;
#else
inline constexpr bool kPlatformHasThreads = true;
#endif

}  // namespace eng
