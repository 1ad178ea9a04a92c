/*
 * Gives game tests a clean start and ways to build content from text. ResetGameState restores the
 * process-wide state around each test, while InlineTemplate and BuildScene turn JSON into
 * templates and live objects without files on disk.
 */
#include "tests/support/GameTest.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioClips.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "game/InstallGame.h"
#include "game/services/GameServices.h"

namespace grumo::test {

using namespace eng;

void ResetGameState() {
  // Taken on the first call and kept, so that call must come before anything moves the asset root.
  static const std::filesystem::path shippedAssets = Assets::Root();
  Log::SetEcho(false);
  Log::ClearHistory();
  PlayerPrefs::Bind(nullptr);
  PlayerPrefs::ResetMemoryStore();
  Assets::SetRoot(shippedAssets);
  // Emptied after the root is back, so nothing loaded from a test's own root is handed out later.
  Template::ClearCache();
  AnimatorController::ClearCache();
  AudioClips::ClearCache();
  Clock::UseSystemClock();
  SystemInfo::Reset();
  GameServices::Override(nullptr);
}

// The base constructor has already reset the state, so the engine is installed on a clean one.
GameRuntimeTest::GameRuntimeTest() {
  InstallRuntime(e);
  InstallGame(e);
}

std::vector<std::filesystem::path> ShippedStageFiles() {
  std::vector<std::filesystem::path> stages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path("resources/Stage")))
    if (entry.path().extension() == ".json") stages.push_back(entry.path());
  std::sort(stages.begin(), stages.end());
  return stages;
}

TemplateRef InlineTemplate(const std::string& name, const std::string& text) {
  TemplateRef t;
  t.path = "inline/" + name;
  // Malformed JSON throws here; content mistakes wait until the template is built.
  t.tpl = std::make_shared<Template>(t.path + ".json", json::parse(text));
  return t;
}

std::vector<GameObject*> BuildScene(Engine& engine, const std::string& text) {
  ObjectBuilder b(engine, "inline scene", ObjectBuilder::Scope::Scene, false);
  try {
    json root = json::parse(text);
    const json& objs = root.at("objects");
    for (size_t i = 0; i < objs.size(); ++i) b.BuildNode(objs[i], nullptr, "/objects/" + std::to_string(i));
    // Done once all nodes exist, so an object may refer to one further down the list.
    b.ResolveRefs();
  } catch (const std::exception& e) {
    // Drops the objects built before the error, so no half-built scene stays in the engine.
    b.DiscardAll();
    ADD_FAILURE() << "the scene cannot be built: " << e.what() << "\n" << text;
    return {};
  }
  // Finishing waits until the references of the whole scene are resolved, so no Awake meets an
  // unset one.
  for (GameObject* r : b.topLevel()) engine.FinishBuild(r);
  return b.topLevel();
}

}  // namespace grumo::test
