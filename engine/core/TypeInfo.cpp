/*
 * Looks up fields, operations and types by name, and turns object references and selectors into
 * live objects and components. Member lookups start at the type itself and climb the base chain,
 * so a derived entry hides a base entry of the same name. References carry ids that go through
 * ObjectRegistry, so one to a destroyed object resolves to nothing.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/GameObject.h"

namespace eng {

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->ops)
      if (o.name == n) return &o;
  return nullptr;
}

const ClassOpInfo* TypeInfo::FindClassOp(const std::string& n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->classOps)
      if (o.name == n) return &o;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::map<std::string, const TypeInfo*>& TypeRegistry::Map() {
  // A local static is built on first use, which matters because ENG_REGISTER calls Register while
  // globals are still being initialized.
  static std::map<std::string, const TypeInfo*> m;
  return m;
}

void TypeRegistry::Register(const TypeInfo* t) { Map()[t->name] = t; }

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto it = Map().find(name);
  return it == Map().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [_, t] : Map()) out.push_back(t);
  return out;
}

bool ResolveObjectArg(const Value& v, GameObject*& out) {
  // None is a valid null argument and returns true, while a reference whose object is gone returns
  // false.
  if (v.IsNone()) return out = nullptr, true;
  auto* r = v.As<ObjectRefValue>();
  if (!r) return false;
  Object* o = ObjectRegistry::Get(r->id);
  if (auto* g = dynamic_cast<GameObject*>(o)) return out = g, true;
  if (auto* c = dynamic_cast<Component*>(o)) return out = c->gameObject(), true;
  return false;
}

Component* ResolveComponentArg(const Value& v, const TypeInfo& type) {
  auto* r = v.As<ObjectRefValue>();
  if (!r) return nullptr;
  Object* o = ObjectRegistry::Get(r->id);
  // A component of another type stands in for its object, and the search moves to that object's
  // components.
  if (auto* c = dynamic_cast<Component*>(o)) return c->Type().IsA(type) ? c : c->gameObject()->GetComponent(type);
  if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent(type);
  return nullptr;
}

std::pair<std::string, std::string> SplitSelector(const std::string& text) {
  size_t open = text.find('[');
  // Without a closing bracket at the end the text stays whole, so "a[b" is all path; "a[]" yields
  // "a" and an empty selector.
  if (open == std::string::npos || text.empty() || text.back() != ']') return {text, ""};
  return {text.substr(0, open), text.substr(open + 1, text.size() - open - 2)};
}

Component* PickComponent(GameObject& object, const TypeInfo& type, const std::string& selector) {
  if (selector.empty()) return object.GetComponent(type);
  size_t eq = selector.find('=');
  if (eq == std::string::npos) return nullptr;
  std::string field = selector.substr(0, eq), want = selector.substr(eq + 1);
  for (auto& c : object.components()) {
    if (!c->Type().IsA(type)) continue;
    const FieldInfo* f = c->Type().FindField(field);
    if (!f) continue;
    Value v = f->get(*c);
    int i = 0;
    // Integers compare as decimal text, so a field of 3 matches "3" but not "03".
    if (v.ToInt(i) ? std::to_string(i) == want : (v.As<std::string>() && *v.As<std::string>() == want)) return c.get();
  }
  return nullptr;
}

}  // namespace eng
