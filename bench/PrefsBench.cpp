// Save-store costs: the first-run initialisation (about 300 keys in one
// commit) and the commit at the end of a frame that wrote a progress operation.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace {

namespace fs = std::filesystem;

struct BenchFolder {
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "grumo-prefs-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~BenchFolder() { fs::remove_all(path); }
  fs::path path;
};

// Roughly the first-run state: mostly per-item ints, a few time stamps.
void WriteFirstRun(eng::Preferences& p) {
  for (int i = 1; i <= 290; ++i) p.SetInt("gdItem" + std::to_string(i), i % 7);
  for (int i = 1; i <= 10; ++i) p.SetString("gdStamp" + std::to_string(i), "2024-05-01 10:00:00");
}

void BM_PrefsFirstRunInit(benchmark::State& state) {
  eng::Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchFolder folder;
      eng::Preferences p;
      p.Open(folder.path / "save");
      state.ResumeTiming();
      WriteFirstRun(p);
      p.Commit();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrefsFirstRunInit)->Unit(benchmark::kMillisecond);

// The whole first start: new folder, open (backup included), initialise, commit.
void BM_PrefsFirstStartWithOpen(benchmark::State& state) {
  eng::Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchFolder folder;
      state.ResumeTiming();
      eng::Preferences p;
      p.Open(folder.path / "save");
      WriteFirstRun(p);
      p.Commit();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrefsFirstStartWithOpen)->Unit(benchmark::kMillisecond);

// A later start: open a save of 300 keys (integrity check, load, fresh backup).
void BM_PrefsOpenExistingSave(benchmark::State& state) {
  eng::Log::SetEcho(false);
  BenchFolder folder;
  {
    eng::Preferences p;
    p.Open(folder.path);
    WriteFirstRun(p);
    p.Close();
  }
  for (auto _ : state) {
    eng::Preferences p;
    p.Open(folder.path);
    benchmark::DoNotOptimize(p.GetInt("gdItem3"));
    p.Close();
  }
}
BENCHMARK(BM_PrefsOpenExistingSave)->Unit(benchmark::kMillisecond);

// One frame's progress operation: 10 keys changed, one commit.
void BM_PrefsFrameCommit10Keys(benchmark::State& state) {
  eng::Log::SetEcho(false);
  BenchFolder folder;
  eng::Preferences p;
  p.Open(folder.path);
  WriteFirstRun(p);
  p.Commit();
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (int i = 1; i <= 10; ++i) p.SetInt("gdItem" + std::to_string(i * 7), n + i);
    p.Commit();
  }
}
BENCHMARK(BM_PrefsFrameCommit10Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
