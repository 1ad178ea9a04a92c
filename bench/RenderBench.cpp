// Frame cost of the software renderer and cold sprite rasterisation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "BuildPaths.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;

const std::filesystem::path kFixtures = std::filesystem::path(GRUMO_SOURCE_ASSETS).parent_path() / "tests" / "fixtures";

// Turns a few bodies every frame, as a toppling structure does.
class Tumble : public Component {
  ENG_COMPONENT(Tumble)
 public:
  void Update(float dt) override { transform()->SetRotation(transform()->rotation() + 90 * dt); }

 private:
  static void Reflect(TypeBuilder<Tumble>&) {}
};
ENG_REGISTER(Tumble)

// A stage-like frame: a full-screen background, 200 sprites (a quarter of
// them turned, ten of them tumbling every frame), 30 UI labels in Korean and
// English (one changing every frame), 10 world labels and a gauge. At scale
// 1 the sprites are 38..83 px (blocks twice as wide) and together cover about
// one screen's worth of pixels on top of the background; scale 1.6 is a
// crowded frame covering about 2.6 screens.
void BuildStage(Engine& e, float scale) {
  e.CreateObject("Main Camera")->AddComponent<Camera>();
  auto sprite = [&](const char* path, Vec2 pos, Vec2 size, float rot, int order) {
    GameObject* go = e.CreateObject(path);
    go->transform().SetPosition(pos);
    go->transform().SetRotation(rot);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(path);
    sr->SetSize(size);
    sr->SetSortingOrder(order);
    return go;
  };
  sprite("Test/Background", {0, 0}, {5.625f, 10}, 0, -10);
  const char* kinds[] = {"Test/Block", "Test/Stone", "Test/Grumo", "Test/Heart"};
  for (int i = 1; i < 200; ++i) {
    float x = -2.6f + 5.2f * static_cast<float>((i * 37) % 100) / 100;
    float y = -4.5f + 9.0f * static_cast<float>((i * 53) % 100) / 100;
    float s = (0.3f + 0.05f * static_cast<float>(i % 8)) * scale;
    GameObject* go =
        sprite(kinds[i % 4], {x, y}, {s * (i % 4 == 0 ? 2 : 1), s}, i % 4 == 1 ? 15.0f * (i % 12) : 0, i % 3);
    if (i % 20 == 3) go->AddComponent<Tumble>();
  }
  for (int i = 0; i < 10; ++i) {
    GameObject* go = e.CreateObject("Count");
    go->transform().SetPosition({-2.0f + 0.45f * i, 3.5f});
    go->AddComponent<WorldText>()->SetText(std::to_string(i % 4 + 1));
  }
  GameObject* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  const char* texts[] = {"하트 5 / 5", "Today 2 / 3", "요리 완성!", "Cooking done", "LV 4!!", "4:5", "MAX"};
  for (int i = 0; i < 30; ++i) {
    GameObject* go = e.CreateObject("Label" + std::to_string(i), canvas);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({220, 44});
    rt->SetAnchoredPosition({120.0f + 240 * (i % 3), 80.0f + 40 * (i / 3)});
    auto* t = go->AddComponent<Text>();
    t->SetText(texts[i % 7]);
    t->SetFontSize(26);
    if (i == 0) go->name = "Clock";
  }
  GameObject* gauge = e.CreateObject("Gauge", canvas);
  auto* grt = gauge->AddComponent<RectTransform>();
  grt->SetSizeDelta({300, 30});
  auto* img = gauge->AddComponent<Image>();
  img->SetSprite("Test/Solid");
  img->SetFillMethod(FillMethod::Horizontal);
  img->SetFillAmount(0.6f);
}

void BM_StageFrameSoftware(benchmark::State& state) {
  Log::SetEcho(false);
  auto saved = Assets::Root();
  Assets::SetRoot(kFixtures);
  SpriteLibrary::Instance().Clear();
  {
    Engine e;
    BuildStage(e, static_cast<float>(state.range(0)) / 100);
    auto& rs = e.EnsureSubsystem<RenderSystem>();
    rs.SetOffscreenEveryFrame(true);
    auto* clock = e.FindAny("Canvas/Clock")->GetComponent<Text>();
    for (int i = 0; i < 30; ++i) e.Tick(1.0f / 60);  // warm: rasterised and started
    if (rs.offscreenCache()->size() < 5) state.SkipWithError("fixture sprites missing");
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
      // A label that changes every frame costs one text render per frame.
      clock->SetText(std::to_string(frame / 60) + ":" + std::to_string(frame % 60));
      auto t0 = std::chrono::steady_clock::now();
      e.Tick(1.0f / 60);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      ++frame;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["renderers"] = static_cast<double>(rs.renderers().size());
  }
  Assets::SetRoot(saved);
  SpriteLibrary::Instance().Clear();
}
BENCHMARK(BM_StageFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(600)->ArgName("scale%")->Arg(100)->Arg(160);

// 100 sprite files never seen before, each read, parsed and rasterised once.
void BM_ColdRasterise100Svg(benchmark::State& state) {
  Log::SetEcho(false);
  auto dir = std::filesystem::temp_directory_path() / "grumo_bench_sprites";
  std::filesystem::create_directories(dir / "sprites");
  const char* kinds[] = {"Block", "Grumo", "Stone", "Panel", "Button", "Heart", "HalfBlue", "Solid"};
  for (int i = 0; i < 100; ++i) {
    std::ifstream in(kFixtures / "sprites" / "Test" / (std::string(kinds[i % 8]) + ".svg"));
    std::stringstream ss;
    ss << in.rdbuf();
    std::ofstream(dir / "sprites" / ("S" + std::to_string(i) + ".svg")) << ss.str();
  }
  auto saved = Assets::Root();
  Assets::SetRoot(dir);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  for (auto _ : state) {
    SpriteLibrary::Instance().Clear();
    TextureCache cache(r, true);
    for (int i = 0; i < 100; ++i) {
      const auto* src = SpriteLibrary::Instance().Find("S" + std::to_string(i));
      if (!src) {
        state.SkipWithError("fixture sprites missing");
        break;
      }
      int px = 64 + (i % 8) * 24;  // 64 .. 232 px, the sizes stage sprites are drawn at
      benchmark::DoNotOptimize(cache.Sprite(*src, px, px));
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  Assets::SetRoot(saved);
  SpriteLibrary::Instance().Clear();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ColdRasterise100Svg)->Unit(benchmark::kMillisecond);

}  // namespace
