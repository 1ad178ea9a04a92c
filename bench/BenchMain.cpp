// The one main() of every benchmark file in bench/.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
