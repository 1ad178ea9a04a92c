/*
 * Reads a scene file and builds its objects, either for good or as a dry run. Both ways share one
 * path: check the JSON, build each entry of "objects" as a root, then resolve the references. A
 * check discards the result and returns the problem as text, while a build wakes the objects.
 * Install gives both to the engine, which runs the check before it removes the old scene.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

json ReadScene(const std::string& name, const std::string& shown) {
  if (!Assets::IsSafeRelative(name)) throw ContentError(shown, "", "not a scene name");
  std::string problem;
  std::optional<std::string> text = Assets::ReadFile(Assets::Path(shown), problem);
  if (!text) throw ContentError(shown, "", problem);
  json root;
  try {
    root = json::parse(*text);
  } catch (const json::parse_error& e) {
    throw ContentError(shown, "", std::string("invalid JSON: ") + e.what());
  }
  if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array())
    throw ContentError(shown, "", "expected {\"objects\": [...]}");
  // An unknown key rejects the file, so a misspelt name is reported instead of being silently
  // ignored.
  for (auto& [key, _] : root.items())
    if (key != "objects") throw ContentError(shown, "/" + key, "unknown key '" + key + "'");
  return root;
}

// Builds every object of the scene; a dry build checks and leaves nothing.
void BuildObjects(ObjectBuilder& b, const json& root) {
  const json& objs = root["objects"];
  for (size_t i = 0; i < objs.size(); ++i) b.BuildNode(objs[i], nullptr, "/objects/" + std::to_string(i));
  // This waits until the loop is done because an object may refer to one that comes later in the
  // array.
  b.ResolveRefs();
}

}  // namespace

std::string SceneLoader::Check(Engine& engine, const std::string& name) {
  std::string shown = "scenes/" + name + ".json";
  ObjectBuilder b(engine, shown, ObjectBuilder::Scope::Scene, true);
  try {
    BuildObjects(b, ReadScene(name, shown));
  } catch (const ContentError& e) {
    b.DiscardAll();
    return e.what();
  }
  b.DiscardAll();
  return {};
}

bool SceneLoader::Build(Engine& engine, const std::string& name) {
  std::string shown = "scenes/" + name + ".json";
  ObjectBuilder b(engine, shown, ObjectBuilder::Scope::Scene, false);
  try {
    BuildObjects(b, ReadScene(name, shown));
  } catch (const ContentError& e) {
    // Roots finished before the failing one exist already and must go too; none of them has been
    // passed to FinishBuild yet.
    b.DiscardAll();
    Log::Info("Scene '" + name + "' cannot be loaded: " + e.what());
    return false;
  }
  // Waking starts only after every root is built and linked, so Awake in the first root can follow
  // a handle into the last.
  for (GameObject* r : b.topLevel()) engine.FinishBuild(r);
  return true;
}

void SceneLoader::Install(Engine& engine) {
  engine.SetSceneChecker([](Engine& e, const std::string& n) { return Check(e, n); });
  engine.SetSceneBuilder([](Engine& e, const std::string& n) { return Build(e, n); });
}

}  // namespace eng
