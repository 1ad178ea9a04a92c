/*
 * Works on template data without building objects: one part reads a component from the root node,
 * the other makes a changed copy of a template. Reading goes down the chain of "template" links
 * first and applies each outer node's entry on the way back, so the outermost value wins. Child
 * nodes are not looked at, and object paths leave their fields unchanged.
 */
#include "engine/content/TemplateFields.h"

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Reads fields only: references to objects mean nothing outside a built tree,
// and assets were checked when the template was loaded.
class FieldReader : public LoadContext {
 public:
  explicit FieldReader(std::string file) : file_(std::move(file)) {}
  [[noreturn]] void Fail(const std::string& problem) override { throw ContentError(file_, where, problem); }
  void DeferRef(const std::string&, std::function<void(GameObject*)>) override {}
  void CheckAsset(AssetKind, const std::string&) override {}
  std::shared_ptr<const Template> LoadTemplate(const std::string& path) override { return Template::LoadOrThrow(path); }

 private:
  std::string file_;
};

bool EntryIs(const json& entry, const TypeInfo& type) {
  if (!entry.is_object()) return false;
  auto t = entry.find("type");
  if (t == entry.end() || !t->is_string()) return false;
  // A derived type matches as well, so asking for a base class finds an entry that names one of
  // its subclasses.
  const TypeInfo* found = TypeRegistry::Find(t->get<std::string>());
  return found && found->IsA(type);
}

void ApplyEntry(Component& c, const json& entry, FieldReader& ctx, const std::string& where) {
  for (auto& [key, val] : entry.items()) {
    // These two keys describe the entry itself and are not looked up as fields; "enabled" is not
    // applied to the detached component.
    if (key == "type" || key == "enabled") continue;
    ctx.where = where + "/" + key;
    const FieldInfo* f = c.Type().FindField(key);
    if (!f) ctx.Fail("unknown field '" + key + "' of " + c.Type().name);
    f->load(c, val, ctx);
  }
}

// Example: the base sets a to 3 and b to 2, and the instance sets a to 5. The inner call returns 3
// and 2, then the instance's entry overwrites a, giving 5 and 2.
std::unique_ptr<Component> ReadNode(const json& node, const std::string& file, const TypeInfo& type) {
  std::unique_ptr<Component> c;
  if (auto base = node.find("template"); base != node.end() && base->is_string()) {
    auto tpl = Template::LoadOrThrow(base->get<std::string>());
    c = ReadNode(tpl->root(), tpl->file(), type);
  }
  FieldReader ctx(file);
  auto comps = node.find("components");
  if (comps == node.end() || !comps->is_array()) return c;
  for (size_t i = 0; i < comps->size(); ++i) {
    const json& entry = (*comps)[i];
    if (!EntryIs(entry, type)) continue;
    // With nothing inherited, the entry's own type decides which class is created. A type without
    // a create function is passed over and the search goes on.
    if (!c) {
      const TypeInfo* actual = TypeRegistry::Find(entry["type"].get<std::string>());
      if (!actual->create) continue;
      c = actual->create();
    }
    ApplyEntry(*c, entry, ctx, "/components/" + std::to_string(i));
    break;
  }
  return c;
}

}  // namespace

std::unique_ptr<Component> ReadTemplateComponent(const Template& tpl, const TypeInfo& type) {
  try {
    return ReadNode(tpl.root(), tpl.file(), type);
  } catch (const ContentError& e) {
    Log::Info(std::string("Content error: ") + e.what());
    return nullptr;
  }
}

TemplateRef WithTemplateField(const TemplateRef& ref, const std::string& componentType, const std::string& field,
                              const json& value) {
  if (!ref.tpl) return ref;
  json root = ref.tpl->root();
  // A missing "components" appears here as null and becomes an empty array. Only the local copy of
  // the tree changes, so the shared template keeps its content.
  json& comps = root["components"];
  if (!comps.is_array()) comps = json::array();
  bool done = false;
  for (json& entry : comps)
    if (entry.is_object() && entry.value("type", "") == componentType) {
      entry[field] = value;
      done = true;
      break;
    }
  // On an instance of another template a new entry merges into the component it brings.
  if (!done && root.contains("template")) comps.push_back(json{{"type", componentType}, {field, value}});
  else if (!done) return ref;
  TemplateRef out;
  // The path stays the same, so the result compares equal to the original reference although its
  // content differs. The new template is neither cached nor validated here.
  out.path = ref.path;
  out.tpl = std::make_shared<const Template>(ref.tpl->file(), std::move(root));
  return out;
}

}  // namespace eng
