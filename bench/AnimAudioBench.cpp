/*
 * Measures the frame cost of many running animators and the cost of turning JSON sound
 * descriptions into samples. The animator case builds its scene once, then times engine ticks,
 * setting a trigger now and then so that state changes are part of the load. The two sound cases
 * parse their JSON before the loop, so their timing covers rendering and not parsing.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"

namespace {

using eng::Animator;
using eng::AnimatorController;

// A lobby's worth of animated objects: each loops a bobbing, pulsing, turning
// clip on itself and a child, as badges and idle creatures do.
void BM_AnimatorsFrame(benchmark::State& state) {
  std::string error;
  auto ctl = AnimatorController::Parse(nlohmann::json::parse(R"({
    "parameters": {"Hit": "trigger"},
    "defaultState": "Idle",
    "states": {
      "Idle": {"clip": {"loop": true, "length": 1.2, "curves": [
        {"property": "position.y", "interp": "smooth", "keys": [[0, 0], [0.6, 0.2], [1.2, 0]]},
        {"property": "scale", "keys": [[0, [1, 1]], [0.3, [1.1, 0.9]], [0.6, [1, 1]], [1.2, [1, 1]]]},
        {"path": "Face", "property": "rotation", "keys": [[0, -5], [0.6, 5], [1.2, -5]]}]}},
      "Hurt": {"clip": {"length": 0.3, "curves": [{"property": "rotation", "keys": [[0, 0], [0.15, 15], [0.3, 0]]}]}}
    },
    "transitions": [
      {"from": "any", "to": "Hurt", "conditions": [{"param": "Hit"}]},
      {"from": "Hurt", "to": "Idle", "exitTime": 1}
    ]
  })"),
                                       "bench", "bench.json", error);
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  std::vector<Animator*> all;
  for (int i = 0; i < n; ++i) {
    eng::GameObject* o = engine.CreateObject("Grumo" + std::to_string(i));
    // The name has to match the "Face" path of the rotation curve above, which addresses its
    // target by child path.
    engine.CreateObject("Face", o);
    auto* a = o->AddComponent<Animator>();
    a->UseController(ctl);
    all.push_back(a);
  }
  int frame = 0;
  for (auto _ : state) {
    // One animator is triggered every 30th frame, picked by the frame number modulo the count.
    // With 200 animators, frame 30 picks index 30 and frame 210 picks index 10, so the hits rotate
    // over the multiples of ten.
    if (++frame % 30 == 0) all[static_cast<size_t>(frame) % all.size()]->SetTrigger("Hit");
    engine.Tick(1.0f / 60);
  }
  // Counts one item per animator per frame, so the reported rate can be compared between different
  // values of n.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AnimatorsFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseEffect(benchmark::State& state) {
  auto j = nlohmann::json::parse(R"({"layers": [
    {"wave": "noise", "frequency": 180, "slide": -1, "sustain": 0.08, "punch": 1, "decay": 0.5, "lowPass": 2500, "volume": 0.7},
    {"wave": "sine", "frequency": 90, "slide": -1.5, "sustain": 0.05, "decay": 0.3, "volume": 0.6, "delay": 0.01}]})");
  for (auto _ : state) {
    // A new clip in each pass keeps sample storage from being reused between passes.
    eng::AudioClip clip;
    std::string error;
    eng::RenderSoundJson(j, "bench.json", clip, error);
    benchmark::DoNotOptimize(clip.samples.data());
  }
}
BENCHMARK(BM_SynthesiseEffect)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseTune(benchmark::State& state) {
  // Two voices, 192 beats at 120 bpm: 96 seconds of lobby music.
  auto j = nlohmann::json::parse(R"({"type": "music", "tempo": 120, "tracks": [
    {"wave": "square", "duty": 0.25, "repeat": 16, "notes": "C5 E5 G5 E5 F5:0.5 E5:0.5 D5 C5:2 r:2 G4 C5"},
    {"wave": "triangle", "octave": -1, "repeat": 16, "notes": "C3:2 G3:2 F3:2 C3:2 G3:4"}]})");
  for (auto _ : state) {
    eng::AudioClip clip;
    std::string error;
    eng::RenderSoundJson(j, "bench.json", clip, error);
    benchmark::DoNotOptimize(clip.samples.data());
    // Assigned rather than summed, so it reports the length of one tune however many passes run.
    state.counters["seconds"] = clip.duration;
  }
}
BENCHMARK(BM_SynthesiseTune)->Unit(benchmark::kMillisecond);

}  // namespace
