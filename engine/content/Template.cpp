/*
 * Loads object trees from JSON, tests each with a throwaway build, and builds copies of them in
 * the running engine. Trees loaded by asset path are shared through one cache, while
 * LoadFileOrThrow goes around it. A copy is built, linked and positioned before it is woken. The
 * OrThrow functions pass content errors to the caller; the others log them and return null.
 */
#include "engine/content/Template.h"

#include <map>

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
std::map<std::string, std::shared_ptr<const Template>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Template>> cache;
  return cache;
}

json ReadJsonFile(const std::string& shownName, const std::filesystem::path& file) {
  std::string problem;
  std::optional<std::string> text = Assets::ReadFile(file, problem);
  if (!text) throw ContentError(shownName, "", problem);
  try {
    return json::parse(*text);
  } catch (const json::parse_error& e) {
    throw ContentError(shownName, "", std::string("invalid JSON: ") + e.what());
  }
}

// Builds the file once without keeping anything, so every unknown component,
// field, type or reference is reported when the file is loaded.
void Validate(const Template& t) {
  std::unique_ptr<Engine> scratch;
  // A running engine is reused; otherwise a scratch one serves for this call. It is declared
  // before the builder, so it is destroyed after it.
  Engine* engine = Engine::currentOrNull();
  if (!engine) {
    scratch = std::make_unique<Engine>();
    engine = scratch.get();
  }
  ObjectBuilder b(*engine, t.file(), ObjectBuilder::Scope::Template, true);
  try {
    b.BuildNode(t.root(), nullptr, "");
    b.ResolveRefs();
  } catch (...) {
    // Every exception is caught here, not just content errors, because the dry objects sit in an
    // engine that may be the running one and must not stay there.
    b.DiscardAll();
    throw;
  }
  b.DiscardAll();
}
}  // namespace

std::shared_ptr<const Template> Template::LoadOrThrow(const std::string& assetPath) {
  std::string shown = assetPath + ".json";
  if (!Assets::IsSafeRelative(assetPath)) throw ContentError(shown, "", "not a path inside the assets folder");
  auto& cache = Cache();
  if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
  json root = ReadJsonFile(shown, Assets::Path(shown));
  if (!root.is_object()) throw ContentError(shown, "", "expected an object at the top");
  auto t = std::make_shared<const Template>(shown, std::move(root));
  // Cached before validation so a template may refer to itself.
  cache[assetPath] = t;
  try {
    Validate(*t);
  } catch (...) {
    // The entry was stored before the check, so it has to go again; otherwise the next call would
    // find it and return a template that failed.
    cache.erase(assetPath);
    throw;
  }
  return t;
}

std::shared_ptr<const Template> Template::Load(const std::string& assetPath) {
  try {
    return LoadOrThrow(assetPath);
  } catch (const ContentError& e) {
    Log::Info(std::string("Content error: ") + e.what());
    return nullptr;
  }
}

std::shared_ptr<const Template> Template::LoadFileOrThrow(const std::string& file) {
  json root = ReadJsonFile(file, std::filesystem::path(file));
  if (!root.is_object()) throw ContentError(file, "", "expected an object at the top");
  auto t = std::make_shared<const Template>(file, std::move(root));
  Validate(*t);
  return t;
}

// This drops only the cache's share. Templates still held by a TemplateRef or another shared
// pointer stay usable, and the next load reads the file again.
void Template::ClearCache() { Cache().clear(); }

std::shared_ptr<const Template> Resources::Load(const std::string& resourcePath) {
  return Template::Load("resources/" + resourcePath);
}

namespace {
GameObject* Build(const Template* tpl, GameObject* parent, const Vec2* pos, float rot) {
  if (!tpl) {
    Log::Info("Instantiate: no template");
    return nullptr;
  }
  Engine& engine = Engine::current();
  ObjectBuilder b(engine, tpl->file(), ObjectBuilder::Scope::Template, false);
  GameObject* root = nullptr;
  try {
    root = b.BuildNode(tpl->root(), parent, "");
    b.ResolveRefs();
  } catch (const ContentError& e) {
    b.DiscardAll();
    Log::Info(std::string("Content error: ") + e.what());
    return nullptr;
  }
  // Position and rotation are set before FinishBuild, so Awake already sees the final place. A
  // null pos keeps what the template says, and rot is then ignored.
  if (pos) {
    root->transform().SetPosition(*pos);
    root->transform().SetRotation(rot);
  }
  engine.FinishBuild(root);
  return root;
}
}  // namespace

GameObject* Instantiate(const Template* tpl, Vec2 position, float rotation, GameObject* parent) {
  return Build(tpl, parent, &position, rotation);
}

GameObject* Instantiate(const Template* tpl, GameObject* parent) { return Build(tpl, parent, nullptr, 0); }

}  // namespace eng
