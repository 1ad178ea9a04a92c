// Loading a template whose children nest thousands deep: the cost should grow
// with the size of the file, not with its square.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

void BM_DeepChildChainLoad(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("grumo-deep-" + std::to_string(::getpid()));
  fs::create_directories(root / "templates");
  std::string json = R"({"name": "Leaf"})";
  // Wraps from the inside out: the leaf is the innermost object and each pass puts one parent
  // around it, so an argument of 500 gives 501 nested objects.
  for (int i = 0; i < state.range(0); ++i) json = R"({"name": "N", "children": [)" + json + "]}";
  std::ofstream(root / "templates/Deep.json") << json;
  // The asset root is shared by the whole process, so it is kept here and put back at the end for
  // later benchmarks.
  fs::path saved = eng::Assets::Root();
  eng::Assets::SetRoot(root);
  eng::Log::SetEcho(false);
  eng::Engine engine;
  for (auto _ : state) {
    eng::Template::ClearCache();
    auto tpl = eng::Template::Load("templates/Deep");
    eng::GameObject* o = eng::Instantiate(tpl.get());
    benchmark::DoNotOptimize(o);
    // Removing the chain keeps objects from piling up in the engine across passes, and its cost
    // stays out of the measurement.
    state.PauseTiming();
    engine.DestroyImmediate(o);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
  eng::Template::ClearCache();
  eng::Assets::SetRoot(saved);
  fs::remove_all(root);
}
BENCHMARK(BM_DeepChildChainLoad)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
