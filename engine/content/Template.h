#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldTraits.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;
class GameObject;

// A validated object tree read from a JSON file under assets/. Templates are
// cached by path; Instantiate builds a fresh copy.
class Template {
 public:
  Template(std::string file, json root) : file_(std::move(file)), root_(std::move(root)) {}
  const std::string& file() const { return file_; }
  const json& root() const { return root_; }

  // "templates/Tool/Stone" (no extension); throws ContentError.
  static std::shared_ptr<const Template> LoadOrThrow(const std::string& assetPath);
  // Logs the problem and returns null when the file cannot be used.
  static std::shared_ptr<const Template> Load(const std::string& assetPath);
  // A JSON file anywhere (a designer's stage under test), validated like an
  // asset and read afresh at every call; its references are still asset
  // paths. Errors name the file as given. Throws ContentError.
  static std::shared_ptr<const Template> LoadFileOrThrow(const std::string& file);
  static void ClearCache();

 private:
  std::string file_;
  json root_;
};

// Resource loading by path: "Stage/Chapter2/Stage5" -> resources/Stage/Chapter2/Stage5.json.
struct Resources {
  static std::shared_ptr<const Template> Load(const std::string& resourcePath);
};

// A template chosen by content ("templates/Tool/Stone").
struct TemplateRef {
  std::string path;
  std::shared_ptr<const Template> tpl;
  bool empty() const { return !tpl; }
  bool operator==(const TemplateRef& o) const { return path == o.path; }
};

template <>
struct FieldTraits<TemplateRef> {
  static Value ToValue(const TemplateRef& t) { return t.path; }
  static bool FromValue(const Value& v, TemplateRef& out);
  static void FromJson(const json& j, TemplateRef& out, LoadContext& ctx) {
    if (j.is_null()) return out = {}, void();
    if (!j.is_string()) ctx.Fail(std::string("expected a template path, got ") + JsonTypeName(j));
    out.path = j.get<std::string>();
    out.tpl = ctx.LoadTemplate(out.path);
  }
};

// Builds a copy of the template at a world position and rotation (degrees).
// Awake runs at once for active objects; Start before their first frame.
GameObject* Instantiate(const Template* tpl, Vec2 position, float rotation = 0, GameObject* parent = nullptr);
inline GameObject* Instantiate(const TemplateRef& t, Vec2 position, float rotation = 0, GameObject* parent = nullptr) {
  return Instantiate(t.tpl.get(), position, rotation, parent);
}
// Keeps the template's own position.
GameObject* Instantiate(const Template* tpl, GameObject* parent = nullptr);

}  // namespace eng
