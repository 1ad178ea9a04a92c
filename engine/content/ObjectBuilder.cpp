/*
 * Builds engine objects from a JSON node. BuildNode starts BuildTree, which makes a node's own
 * parts, then its children, then applies overrides and the inactive state. References met on the
 * way are only stored; ResolveRefs must run after the nodes are built, because it looks them up
 * among the finished objects and then checks every component. A "template" is built by a nested
 * ObjectBuilder that resolves its own references. base_, childPath_ and where together spell the
 * position that Fail puts in its ContentError, and DiscardAll removes what was built when a build
 * fails.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/AnimatorController.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace eng {

const char* JsonTypeName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an int";
    case json::value_t::number_float: return "a float";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "an unusable value";
  }
}

// out must have room for n floats. Entries before a bad one are already written when Fail throws.
void ReadFloats(const json& j, float* out, size_t n, LoadContext& ctx) {
  if (!j.is_array() || j.size() != n) ctx.Fail("expected an array of " + std::to_string(n) + " numbers");
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) ctx.Fail("expected an array of " + std::to_string(n) + " numbers");
    FieldTraits<float>::FromJson(j[i], out[i], ctx);
  }
}

void FieldTraits<Color>::FromJson(const json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
    std::string s = j.get<std::string>();
    // Checking each digit first means stoi below gets only hex pairs, never a sign or blank.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // For "#ff8000" this gives 255/255 = 1, 128/255 = about 0.5 and 0, with alpha 1 because the
    // text has 7 characters.
    auto hex = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
    out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ctx.Fail("expected a colour [r, g, b] or [r, g, b, a]");
  // Starts at 1 so that a colour of three numbers gets full alpha.
  float f[4] = {1, 1, 1, 1};
  ReadFloats(j, f, j.size(), ctx);
  out = {f[0], f[1], f[2], f[3]};
}

bool FieldTraits<TemplateRef>::FromValue(const Value& v, TemplateRef& out) {
  auto* s = v.As<std::string>();
  if (!s) return false;
  // out changes only once the template has loaded, so a failed load keeps the earlier reference.
  auto t = Template::Load(*s);
  if (!t) return false;
  out = {*s, t};
  return true;
}

namespace {

constexpr size_t kMaxIncludeDepth = 64;
constexpr size_t kMaxChildDepth = 2500;
constexpr float kMaxPosition = 1e5f;
constexpr float kMaxScale = 1000;

// The files whose "template" includes are being built right now, outermost first.
std::vector<std::string>& IncludeChain() {
  // One chain shared by all builders: each include runs in a nested builder, and only a common
  // list lets the inner one see the files outside it.
  static std::vector<std::string> chain;
  return chain;
}

std::string DescribeChain(const std::string& next) {
  std::string out;
  // With a and b being built, a next of a reads "a -> b -> a".
  for (const std::string& f : IncludeChain()) out += f + " -> ";
  return out + next;
}

}  // namespace

ObjectBuilder::ObjectBuilder(Engine& engine, std::string file, Scope scope, bool dry)
    : engine_(engine), file_(std::move(file)), scope_(scope), dry_(dry) {}

void ObjectBuilder::Fail(const std::string& problem) { throw ContentError(file_, NodePath() + where, problem); }

std::string ObjectBuilder::NodePath() const {
  // With an empty base_, childPath_ {0, 3} gives /children/0/children/3, to which Fail adds where,
  // such as /transform/position.
  std::string out = base_;
  for (size_t i : childPath_) out += "/children/" + std::to_string(i);
  return out;
}

void ObjectBuilder::DeferRef(const std::string& path, std::function<void(GameObject*)> fix) {
  // The position is spelled out now because childPath_ and where will have moved on by the time
  // ResolveRefs may need it for a message.
  refs_.push_back({path, std::move(fix), NodePath(), where});
}

void ObjectBuilder::CheckAsset(AssetKind kind, const std::string& path) {
  switch (kind) {
    case AssetKind::Sprite:
      if (!Assets::SpriteFile(path)) Fail("missing sprite '" + path + "' (no sprites/" + path + ".svg or .png)");
      break;
    case AssetKind::Sound:
      if (!Assets::SoundFile(path)) Fail("missing sound '" + path + "' (no sounds/" + path + ".json, .wav or .ogg)");
      break;
    case AssetKind::Animator: {
      std::string error;
      // The controller is loaded, not just looked for, so faults inside it are reported at the
      // place that uses it.
      if (!AnimatorController::Load(path, error))
        Fail("animator controller '" + path + "' cannot be used (" + error + ")");
      break;
    }
  }
}

std::shared_ptr<const Template> ObjectBuilder::LoadTemplate(const std::string& path) {
  try {
    return Template::LoadOrThrow(path);
  } catch (const ContentError& e) {
    // Failing again from here puts the including file and position in front of the template's own
    // message.
    Fail("template '" + path + "' cannot be used (" + e.what() + ")");
  }
  return nullptr;  // not reached: Fail throws
}

void ObjectBuilder::ApplyTransform(GameObject* obj, const json& t) {
  if (!t.is_object()) Fail("expected an object with position, rotation, scale");
  // where is extended key by key for messages and put back at the end, so the caller's position
  // still holds.
  std::string base = where;
  Transform& tr = obj->transform();
  for (auto& [key, val] : t.items()) {
    where = base + "/" + key;
    if (key == "position") {
      Vec3 p;
      // Position may have two numbers; only a third one sets z below, so an instance that gives
      // two keeps the template's z.
      FieldTraits<Vec3>::FromJson(val, p, *this);
      // Far beyond any stage; the physics would lose all precision there.
      if (std::fabs(p.x) > kMaxPosition || std::fabs(p.y) > kMaxPosition)
        Fail("position out of range (at most " + std::to_string(static_cast<int>(kMaxPosition)) + " either way)");
      tr.SetLocalPosition(p.xy());
      if (val.size() == 3) tr.SetLocalZ(p.z);
    } else if (key == "rotation") {
      float r;
      FieldTraits<float>::FromJson(val, r, *this);
      tr.SetLocalRotation(r);
    } else if (key == "scale") {
      Vec2 s;
      // A single number scales both axes: 2 becomes (2, 2).
      if (val.is_number()) {
        FieldTraits<float>::FromJson(val, s.x, *this);
        s.y = s.x;
      } else {
        FieldTraits<Vec2>::FromJson(val, s, *this);
      }
      // The limit is on the size, so negative scales such as -1 are accepted.
      if (std::fabs(s.x) > kMaxScale || std::fabs(s.y) > kMaxScale)
        Fail("scale out of range (at most " + std::to_string(static_cast<int>(kMaxScale)) + " either way)");
      tr.SetLocalScale(s);
    } else if (key == "z") {
      float z;
      FieldTraits<float>::FromJson(val, z, *this);
      tr.SetLocalZ(z);
    } else {
      Fail("unknown transform key '" + key + "'");
    }
  }
  where = base;
}

void ObjectBuilder::ApplyFields(Component* c, const TypeInfo& type, const json& entry) {
  std::string base = where;
  for (auto& [key, val] : entry.items()) {
    // ApplyComponent has already used "type" to choose the component.
    if (key == "type") continue;
    where = base + "/" + key;
    // Enabled is a state of the component itself, so it is handled before the type's field table
    // is asked.
    if (key == "enabled") {
      bool e = true;
      FieldTraits<bool>::FromJson(val, e, *this);
      c->SetEnabled(e);
      continue;
    }
    const FieldInfo* f = type.FindField(key);
    if (!f) Fail("unknown field '" + key + "' of " + type.name);
    f->load(*c, val, *this);
  }
  where = base;
}

void ObjectBuilder::ApplyComponent(GameObject* obj, const json& entry, bool mergeIntoExisting) {
  if (!entry.is_object()) Fail("expected a component object");
  auto t = entry.find("type");
  if (t == entry.end() || !t->is_string()) Fail("component without a \"type\"");
  const TypeInfo* type = TypeRegistry::Find(t->get<std::string>());
  if (!type) Fail("unknown component '" + t->get<std::string>() + "'");
  // When merging, fields missing from the entry keep the values the template gave them. Without
  // merging, two entries of the same type make two components.
  Component* c = mergeIntoExisting ? obj->GetComponent(*type) : nullptr;
  if (!c) {
    // A type without create can still be named to change a component that is already there.
    if (!type->create) Fail("component '" + type->name + "' cannot be built on its own");
    c = obj->AddComponentDeferred(type->create());
  }
  ApplyFields(c, *type, entry);
  // Runs after all fields of the entry are in, so a rule may depend on several of them whatever
  // their order.
  if (std::string problem = c->CheckContent(); !problem.empty()) Fail(problem);
}

GameObject* ObjectBuilder::BuildNode(const json& node, GameObject* parent, const std::string& at) {
  // at is the node's JSON path in the file; the child indices below it start afresh for each node
  // built.
  base_ = at;
  childPath_.clear();
  GameObject* obj = BuildTree(node, parent);
  base_.clear();
  return obj;
}

// `where` holds the JSON path inside the current node only; the node's own path
// is the stack of child indices, spelled out only when a message needs it. So a
// deep chain of children costs no more per level than a shallow one.
// The recursion itself keeps a small frame; the work on each node, with its
// temporaries, happens in calls that return before the children are built.
GameObject* ObjectBuilder::BuildTree(const json& node, GameObject* parent) {
  bool active = true;
  GameObject* obj = BuildOwnParts(node, parent, active);
  if (const json* children = ChildrenOf(node)) BuildChildren(*children, obj);
  // Comes after the children, so overrides and the switch to inactive act on a complete subtree.
  FinishNode(node, obj, active);
  return obj;
}

const json* ObjectBuilder::ChildrenOf(const json& node) {
  auto n = node.find("children");
  // The depth is that of this node: at 2500 indices even an empty "children" array fails, while a
  // node at 2499 may still have children.
  if (n == node.end()) return nullptr;
  where = "/children";
  if (!n->is_array()) Fail("expected an array of objects");
  // Objects nest by recursion here and in every walk of the tree; far past
  // any real content the stack would run out, so that is a content error.
  if (childPath_.size() >= kMaxChildDepth)
    Fail("objects nest deeper than " + std::to_string(kMaxChildDepth) + " levels of children");
  return &*n;
}

void ObjectBuilder::FinishNode(const json& node, GameObject* obj, bool active) {
  const std::string at;
  if (auto n = node.find("overrides"); n != node.end()) {
    where = at + "/overrides";
    if (node.find("template") == node.end()) Fail("overrides need a \"template\" to override");
    // where is passed by value on purpose: ApplyOverrides rewrites the member in its loop and
    // needs an unchanged prefix.
    ApplyOverrides(obj, *n, where);
  }
  if (!active) obj->SetActive(false);
  where = at;
}

GameObject* ObjectBuilder::BuildOwnParts(const json& node, GameObject* parent, bool& active) {
  const std::string at;
  where = at;
  if (!node.is_object()) Fail(std::string("expected an object, got ") + JsonTypeName(node));
  static const char* kKeys[] = {"name",       "tag",      "active",   "transform",
                                "components", "children", "template", "overrides"};
  // Unknown keys are errors, so a misspelt key does not pass silently.
  for (auto& [key, _] : node.items()) {
    bool known = false;
    for (const char* k : kKeys) known |= key == k;
    if (!known) {
      where = at + "/" + key;
      Fail("unknown key '" + key + "'");
    }
  }

  GameObject* obj = nullptr;
  auto tplIt = node.find("template");
  if (tplIt != node.end()) {
    where = at + "/template";
    if (!tplIt->is_string()) Fail("expected a template path");
    // Includes nest by recursion: a file that includes itself (directly or through
    // others) would never end, and a very deep nesting would exhaust the stack.
    auto& chain = IncludeChain();
    chain.push_back(file_);
    // Takes the file off the chain on every way out, including a throw. So the chain holds only
    // includes still open, and two siblings may use the same template without looking like a loop.
    struct Pop {
      std::vector<std::string>& c;
      ~Pop() { c.pop_back(); }
    } pop{chain};
    if (chain.size() > kMaxIncludeDepth)
      Fail("templates nest deeper than " + std::to_string(kMaxIncludeDepth) + ": " +
           DescribeChain(tplIt->get<std::string>()));
    auto tpl = LoadTemplate(tplIt->get<std::string>());
    // If a includes b and b includes a, the chain is a, b when b asks for a, and the build stops
    // here before a nested builder starts.
    if (std::find(chain.begin(), chain.end(), tpl->file()) != chain.end())
      Fail("template '" + tplIt->get<std::string>() + "' includes itself: " + DescribeChain(tpl->file()));
    // The nested builder carries the template's file name, so errors inside it point there, and
    // Template scope makes its references start at the template's root.
    ObjectBuilder nested(engine_, tpl->file(), Scope::Template, dry_);
    try {
      obj = nested.BuildNode(tpl->root(), parent, "");
      // Done before the instance's name, components and overrides are applied: references resolve
      // against the names in the template, and the template must pass its built checks on its own.
      nested.ResolveRefs();
    } catch (...) {
      // These objects are not yet in this builder's topLevel_, so its own DiscardAll would miss
      // them.
      nested.DiscardAll();
      throw;
    }
  } else {
    std::string name = "GameObject";
    if (auto n = node.find("name"); n != node.end()) {
      where = at + "/name";
      FieldTraits<std::string>::FromJson(*n, name, *this);
    }
    obj = engine_.CreateObject(name, parent);
    obj->MarkBuilding();
  }
  // Only the node given to BuildNode has an empty childPath_. It is recorded before its other
  // parts are read, so a failure in them still leaves it for DiscardAll.
  if (childPath_.empty()) topLevel_.push_back(obj);

  // Needed for template instances, whose object arrives with the template's name; for a plain node
  // it sets the same name again.
  if (auto n = node.find("name"); n != node.end()) {
    where = at + "/name";
    FieldTraits<std::string>::FromJson(*n, obj->name, *this);
  }
  if (auto n = node.find("tag"); n != node.end()) {
    where = at + "/tag";
    FieldTraits<std::string>::FromJson(*n, obj->tag, *this);
  }
  if (auto n = node.find("transform"); n != node.end()) {
    where = at + "/transform";
    ApplyTransform(obj, *n);
  }
  // Only remembered here; FinishNode applies it once the subtree is complete.
  if (auto n = node.find("active"); n != node.end()) {
    where = at + "/active";
    FieldTraits<bool>::FromJson(*n, active, *this);
  }
  if (auto n = node.find("components"); n != node.end()) {
    where = at + "/components";
    if (!n->is_array()) Fail("expected an array of components");
    for (size_t i = 0; i < n->size(); ++i) {
      where = at + "/components/" + std::to_string(i);
      // Entries merge only on a template instance, where the object may already have the
      // component.
      ApplyComponent(obj, (*n)[i], tplIt != node.end());
    }
  }
  where = at;
  return obj;
}

// Kept out of BuildTree so the frame that recursion stacks up stays small.
void ObjectBuilder::BuildChildren(const json& children, GameObject* parent) {
  for (size_t i = 0; i < children.size(); ++i) {
    // The index must be on the stack while the child is built, since messages and the depth limit
    // rely on it. After a throw it is not popped, so the builder should not go on with that node.
    childPath_.push_back(i);
    BuildTree(children[i], parent);
    childPath_.pop_back();
  }
}

// An instance of a template may change objects inside it, each named by its
// path below the instance: {"Picture": {"components": [...]}}. Components
// merge into the object's own of that type (or are added), as on the
// instance itself.
void ObjectBuilder::ApplyOverrides(GameObject* obj, const json& overrides, std::string at) {
  if (!overrides.is_object()) Fail("expected an object of paths inside the template");
  for (auto& [path, body] : overrides.items()) {
    where = at + "/" + path;
    // The search runs on the built objects, after children were added, so the path follows object
    // names and not JSON indices.
    Transform* t = obj->transform().Find(path);
    if (!t) Fail("no object '" + path + "' inside the template to override");
    if (!body.is_object()) Fail("expected an object with tag, active, transform or components");
    GameObject* target = t->gameObject();
    for (auto& [key, val] : body.items()) {
      where = at + "/" + path + "/" + key;
      if (key == "tag") {
        FieldTraits<std::string>::FromJson(val, target->tag, *this);
      } else if (key == "active") {
        bool on = true;
        FieldTraits<bool>::FromJson(val, on, *this);
        // Unlike a node's own "active", this takes effect at once and can also switch an object
        // on.
        target->SetActive(on);
      } else if (key == "transform") {
        ApplyTransform(target, val);
      } else if (key == "components") {
        if (!val.is_array()) Fail("expected an array of components");
        std::string base = where;
        for (size_t i = 0; i < val.size(); ++i) {
          where = base + "/" + std::to_string(i);
          ApplyComponent(target, val[i], true);
        }
      } else {
        Fail("unknown key '" + key + "' (an override sets tag, active, transform or components)");
      }
    }
  }
  where = at;
}

GameObject* ObjectBuilder::Lookup(const std::string& path) const {
  // A leading slash searches the whole engine instead of the objects built here.
  if (!path.empty() && path[0] == '/') return engine_.FindAny(path.substr(1));
  if (scope_ == Scope::Template) {
    if (topLevel_.empty()) return nullptr;
    GameObject* root = topLevel_.front();
    if (path.empty() || path == ".") return root;
    // A path below the root is tried before the root's own name, so a child named like the root
    // wins.
    if (Transform* t = root->transform().Find(path)) return t->gameObject();
    if (path == root->name) return root;
    // With a root called Door, Door/Lock drops 4 + 1 characters and looks for Lock, so a path may
    // include the root's name or leave it out.
    if (path.rfind(root->name + "/", 0) == 0)
      if (Transform* t = root->transform().Find(std::string_view(path).substr(root->name.size() + 1)))
        return t->gameObject();
    return nullptr;
  }
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* r : topLevel_) {
    // Top-level names may repeat: if A/B is not found under the first A, the next A is tried.
    if (r->name != head) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform().Find(std::string_view(path).substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

void ObjectBuilder::ResolveRefs() {
  // All nodes exist by now, so a reference may point to an object that comes later in the file.
  for (auto& r : refs_) {
    base_ = r.node;
    childPath_.clear();
    where = r.where;
    // Only the part before a colon names the object: Door:Lock looks up Door. Without a colon the
    // whole text is used.
    std::string path = r.path.substr(0, r.path.find(':'));
    GameObject* g = Lookup(path);
    if (!g) {
      if (dry_ && !path.empty() && path[0] == '/') continue;  // scene objects exist only at run time
      Fail("dangling reference '" + r.path + "'");
    }
    r.fix(g);
  }
  // CheckBuilt writes full object paths into where, so the last reference's node must not stay in
  // front of them.
  base_.clear();
  refs_.clear();
  // Runs after the fixes, so components are checked with their references in place. Objects from
  // templates are checked again here, now with the instance's changes.
  for (GameObject* root : topLevel_) CheckBuilt(root, root);
}

void ObjectBuilder::CheckBuilt(GameObject* obj, GameObject* root) {
  for (const auto& c : obj->components()) {
    // where becomes the object path below the root: Room/Door/Lock under Room drops 4 + 1
    // characters and gives /Door/Lock.
    if (std::string problem = c->CheckBuiltContent(); !problem.empty()) {
      where = obj == root ? "/" : "/" + obj->Path().substr(root->Path().size() + 1);
      Fail(c->Type().name + ": " + problem);
    }
  }
  for (Transform* child : obj->transform().children()) CheckBuilt(child->gameObject(), root);
}

void ObjectBuilder::DiscardAll() {
  // Only top-level objects are listed, as the rest hang below them. Clearing the list afterwards
  // keeps a second call from destroying them twice.
  for (GameObject* o : topLevel_) engine_.DestroyImmediate(o);
  topLevel_.clear();
}

}  // namespace eng
