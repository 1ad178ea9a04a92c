/*
 * Finds content problems that show only when files are put together, and returns them as lines of
 * text. Checker first loads the templates and resources and keeps those that contain bound calls.
 * It then builds each scene in an engine of its own, checks the scene's calls and animation events
 * there, and tries the kept templates' calls in it too. A template call becomes a problem only if
 * no scene accepted it, so that verdict waits until the last scene is done. Pictures named by
 * number are checked at the end.
 */
#include "tests/support/ContentContract.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Runtime.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/BoundCall.h"
#include "game/InstallGame.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletInfo.h"

namespace grumo::test {

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Lets a BoundCall be read from JSON with no scene around it. References and assets are ignored
// because only the call itself is wanted here, and Fail must throw since it may not return.
class ThrowingContext : public LoadContext {
 public:
  [[noreturn]] void Fail(const std::string& problem) override { throw std::runtime_error(problem); }
  void DeferRef(const std::string&, std::function<void(GameObject*)>) override {}
  void CheckAsset(AssetKind, const std::string&) override {}
  std::shared_ptr<const Template> LoadTemplate(const std::string&) override { return nullptr; }
};

// "templates/Tool/Stone" for every .json below assets/<folder>, sorted.
std::vector<std::string> AssetPaths(const std::string& folder) {
  std::vector<std::string> out;
  fs::path root = Assets::Path(folder);
  // A folder that does not exist counts as empty; the iterator below would throw on it.
  if (!fs::is_directory(root)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      out.push_back((fs::path(folder) / fs::relative(entry.path(), root)).replace_extension().generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

// Text that does not parse, an empty one included, gives a discarded value instead of an
// exception. CollectCalls sees neither object nor array in it and finds no calls.
json ReadJson(const std::string& assetPath) {
  std::string unread;
  return json::parse(Assets::ReadFile(Assets::Path(assetPath + ".json"), unread).value_or(""), nullptr, false);
}

struct FoundCall {
  std::string where;  // JSON pointer inside the file
  BoundCall call;
};

// Calls are known by shape alone, as the raw JSON carries no field types. Target and call are
// required and args is optional; one more key, say "delay", and the object is not taken for a
// call. A new key in the bound call format must be added here or such calls go unchecked.
bool LooksLikeBoundCall(const json& j) {
  if (!j.is_object() || !j.contains("target") || !j.contains("call")) return false;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "call" && it.key() != "args") return false;
  return true;
}

// Walks the JSON depth first and builds the pointer on the way: a call in field "onClick" of the
// first component is found at "/components/0/onClick". A call that matches is not searched
// further, so nothing inside its args is collected.
void CollectCalls(const json& j, const std::string& where, std::vector<FoundCall>& out) {
  if (LooksLikeBoundCall(j)) {
    ThrowingContext ctx;
    BoundCall call;
    FieldTraits<BoundCall>::FromJson(j, call, ctx);
    out.push_back({where, std::move(call)});
    return;
  }
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) CollectCalls(it.value(), where + "/" + it.key(), out);
  else if (j.is_array())
    for (size_t i = 0; i < j.size(); ++i) CollectCalls(j[i], where + "/" + std::to_string(i), out);
}

std::string Describe(const std::string& file, const FoundCall& f, const std::string& why) {
  return file + f.where + ": " + f.call.call + " on '" + f.call.target + "': " + why;
}

// Component classes on a template's root object, its base templates' included.
void RootTypes(const json& node, std::vector<const TypeInfo*>& out) {
  // Bases are added first, then the node's own components. Child objects are left out, a type
  // unknown to the registry is skipped, and a type may be listed twice, which does not matter to
  // callers that only ask whether one matches.
  if (auto base = node.find("template"); base != node.end() && base->is_string())
    if (auto tpl = Template::Load(base->get<std::string>())) RootTypes(tpl->root(), out);
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (const json& c : *comps)
      if (c.is_object() && c.contains("type") && c["type"].is_string())
        if (const TypeInfo* t = TypeRegistry::Find(c["type"].get<std::string>())) out.push_back(t);
}

// A subclass of the type counts as well.
bool HasType(const std::vector<const TypeInfo*>& types, const TypeInfo& type) {
  return std::any_of(types.begin(), types.end(), [&](const TypeInfo* t) { return t->IsA(type); });
}

// Looks for the operation by name only; its arguments are not compared.
bool Answers(const std::vector<const TypeInfo*>& types, const std::string& op) {
  return std::any_of(types.begin(), types.end(), [&](const TypeInfo* t) { return t->FindOp(op) != nullptr; });
}

// Meant for a single Run: the members pile up results and are not cleared in between.
class Checker {
 public:
  std::vector<std::string> Run() {
    // Cleared first so the files are read afresh from the current asset root, and again at the end
    // so later tests do not get what was loaded here.
    Template::ClearCache();
    AnimatorController::ClearCache();
    CheckTemplates();
    for (const std::string& scene : AssetPaths("scenes")) CheckScene(fs::path(scene).filename().string());
    // Judged only after the last scene, since a call refused by one scene may fit in a later one.
    for (auto& [key, result] : templateCalls_)
      if (!result.fitsSomewhere) problems_.push_back(result.problem);
    CheckComposedSprites();
    Template::ClearCache();
    AnimatorController::ClearCache();
    return problems_;
  }

 private:
  // Loading validates fields, references, templates, sprites and sounds.
  void CheckTemplates() {
    std::vector<std::string> paths = AssetPaths("templates");
    for (const std::string& p : AssetPaths("resources")) paths.push_back(p);
    for (const std::string& path : paths) {
      std::shared_ptr<const Template> tpl;
      try {
        tpl = Template::LoadOrThrow(path);
      } catch (const ContentError& e) {
        // One broken file gives one line, and the loop goes on to report the others.
        problems_.push_back(e.what());
        continue;
      }
      std::vector<FoundCall> calls;
      CollectCalls(tpl->root(), "", calls);
      if (!calls.empty()) callTemplates_.push_back({path, tpl, std::move(calls)});
      CheckToolAndCard(*tpl);
    }
  }

  void CheckToolAndCard(const Template& tpl) {
    std::vector<const TypeInfo*> types;
    RootTypes(tpl.root(), types);
    if (HasType(types, CBulletCommon::StaticType()) && !Answers(types, "BulletDestroyEffect"))
      problems_.push_back(tpl.file() + ": a thrown tool that does not answer BulletDestroyEffect");
    if (HasType(types, CBulletInfo::StaticType())) {
      // info owns the component that was read and card only points into it, so info has to live as
      // long as card is used.
      auto info = ReadTemplateComponent(tpl, CBulletInfo::StaticType());
      auto* card = dynamic_cast<CBulletInfo*>(info.get());
      // The cards of tools still to be built carry no tool yet.
      if (!card || !card->_bulletPrefab.tpl) return;
      std::vector<const TypeInfo*> toolTypes;
      RootTypes(card->_bulletPrefab.tpl->root(), toolTypes);
      if (!HasType(toolTypes, CBulletCommon::StaticType()))
        problems_.push_back(tpl.file() + ": the card's _bulletPrefab " + card->_bulletPrefab.path +
                            " is not a thrown tool");
    }
  }

  void CheckScene(const std::string& name) {
    std::string file = "scenes/" + name + ".json";
    // Every scene starts from an empty memory store with the chapter set to 1, so nothing saved
    // while another scene ran can change the outcome.
    PlayerPrefs::Bind(nullptr);
    PlayerPrefs::ResetMemoryStore();
    PlayerPrefs::SetInt(keys::kChapter, 1);
    // Must come before the engine is set up: the history read below is then this scene's alone.
    Log::ClearHistory();
    Engine e;
    InstallRuntime(e);
    InstallGame(e);
    bool built = e.LoadSceneNow(name);
    // One frame lets Start run too, so what it logs is among the lines searched below.
    if (built) e.Tick(1.0f / 60);
    // Read even when the scene was not built, as the log then holds the reason. The match is on
    // these exact words, so rewording the engine's messages would silence it.
    for (const std::string& line : Log::History())
      if (line.find("Content error") != std::string::npos || line.find("cannot") != std::string::npos)
        problems_.push_back(file + ": " + line);
    if (!built) return;
    std::vector<FoundCall> calls;
    // The calls come from the scene file as written, but are checked against the objects built
    // from it.
    CollectCalls(ReadJson("scenes/" + name), "", calls);
    for (const FoundCall& f : calls)
      if (std::string why = CheckBoundCall(e, f.call); !why.empty()) problems_.push_back(Describe(file, f, why));
    CheckAnimationEvents(e, file);
    // A template's calls reach into the scene it is built in: they must fit in one of the scenes.
    for (const CallTemplate& t : callTemplates_) {
      // A copy is put in the scene so that calls aimed at the template's own objects can find
      // them.
      GameObject* copy = Instantiate(t.tpl.get(), nullptr);
      for (const FoundCall& f : t.calls) {
        // The key is the template path plus the place in it, so each scene updates the same entry.
        // One success settles it for good; otherwise the reason kept is that of the last scene.
        auto& result = templateCalls_[t.path + f.where];
        std::string why = CheckBoundCall(e, f.call);
        if (why.empty()) result.fitsSomewhere = true;
        else result.problem = Describe(t.tpl->file(), f, why + " (in every scene)");
      }
      // Removed before the next template is tried, so its calls cannot find their targets in this
      // copy.
      if (copy) e.DestroyImmediate(copy);
    }
    e.Shutdown();
  }

  // A clip's events go to the animated object; one of its components must answer each.
  void CheckAnimationEvents(Engine& e, const std::string& file) {
    for (GameObject* o : e.Objects()) {
      // Read from the field: an animator on an inactive window has not loaded its controller yet.
      auto* animator = o->GetComponent<Animator>();
      const FieldInfo* field = animator ? animator->Type().FindField("controller") : nullptr;
      const Value controller = field ? field->get(*animator) : Value{};
      const std::string* name = controller.As<std::string>();
      std::string error;
      auto ctl = name && !name->empty() ? AnimatorController::Load(*name, error) : nullptr;
      if (!ctl) continue;
      for (const AnimationClip& clip : ctl->clips)
        for (const ClipEvent& ev : clip.events) {
          // One component is enough, but it must sit on the animated object itself and accept the
          // event's arguments; an operation with just the right name does not count.
          bool answered = false;
          for (auto& c : o->components())
            if (const OpInfo* op = c->Type().FindOp(ev.op); op && op->accepts(ev.args)) answered = true;
          if (!answered)
            problems_.push_back(file + ": " + o->Path() + ": the event " + ev.op + " of clip '" + clip.name + "' in " +
                                ctl->file + " has no component to answer it with those arguments");
        }
    }
  }

  // Pictures the code names itself: by prefix and number, or by name.
  void CheckComposedSprites() {
    // Keeps its built-in counts if the template or the component in it cannot be read.
    CGameDataManager counts;
    if (auto tpl = Template::Load("templates/Data/GameDataManager")) {
      auto read = ReadTemplateComponent(*tpl, CGameDataManager::StaticType());
      if (auto* d = dynamic_cast<CGameDataManager*>(read.get())) {
        // The numbers are copied out because d belongs to read, which ends with this block.
        counts.cookCount = d->cookCount;
        counts.cookMtrlCount = d->cookMtrlCount;
        counts.toolCount = d->toolCount;
        counts.chapterCount = d->chapterCount;
      }
    }
    // Both ends are included, so a last below first checks nothing.
    struct Family {
      std::string prefix;
      int first, last;
    };
    const Family families[] = {
        {"Tool/UI_Tool_", 0, counts.toolCount},  // reward pictures: 0 spanner, tools, 16 heart
        {"Tool/UI_ToolDesc_", 1, counts.toolCount},  {"Cook/Cook_", 1, counts.cookCount},
        {"CookMtrl/Mtrl_", 1, counts.cookMtrlCount}, {"Lobby/Marker_", 1, counts.chapterCount},
    };
    // With a toolCount of 3 the first family asks for Tool/UI_Tool_0 to Tool/UI_Tool_3, four
    // pictures, and reports a missing one as sprites/Tool/UI_Tool_0.svg.
    for (const Family& f : families)
      for (int n = f.first; n <= f.last; ++n)
        if (std::string sprite = f.prefix + std::to_string(n); !Assets::SpriteFile(sprite))
          problems_.push_back("sprites/" + sprite + ".svg: missing (the code shows it by number)");
    for (const char* sprite : {"Lobby/Marker_Locked"})
      if (!Assets::SpriteFile(sprite))
        problems_.push_back(std::string("sprites/") + sprite + ".svg: missing (the code shows it by name)");
  }

  struct CallTemplate {
    std::string path;
    // Shared ownership keeps the template alive while scene after scene is built.
    std::shared_ptr<const Template> tpl;
    std::vector<FoundCall> calls;
  };
  struct CallResult {
    bool fitsSomewhere = false;
    std::string problem;
  };
  std::vector<CallTemplate> callTemplates_;
  std::map<std::string, CallResult> templateCalls_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> ContentContractProblems() { return Checker().Run(); }

}  // namespace grumo::test
