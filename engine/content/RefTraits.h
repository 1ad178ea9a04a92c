/*
 * Connects handle fields to content: a live handle becomes a reference value and back, and a JSON
 * path becomes a handle in two stages. Reading the JSON only registers a callback with the load
 * context, because the object named may not be built yet; the callback fills the field when
 * references are resolved. It holds the field by reference, so the component must stay where it is
 * until then. A JSON null clears the handle at once and defers nothing.
 */
#pragma once
#include "engine/core/GameObject.h"

namespace eng {

// Object references in content are paths inside the same file ("Canvas/Gauge");
// component references add ":CClass" or name the object and take its first
// component of the field's type.
template <>
struct FieldTraits<Handle<GameObject>> {
  static Value ToValue(const Handle<GameObject>& h) { return h.get() ? Value(ObjectRefValue{h.id()}) : Value(); }
  static bool FromValue(const Value& v, Handle<GameObject>& out) {
    GameObject* g = nullptr;
    if (!ResolveObjectArg(v, g)) return false;
    out = Handle<GameObject>(g);
    return true;
  }
  static void FromJson(const json& j, Handle<GameObject>& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset();
    if (!j.is_string()) ctx.Fail(std::string("expected an object path, got ") + JsonTypeName(j));
    ctx.DeferRef(j.get<std::string>(), [&out](GameObject* g) { out = Handle<GameObject>(g); });
  }
};

template <class C>
struct FieldTraits<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static Value ToValue(const Handle<C>& h) { return h.get() ? Value(ObjectRefValue{h.id()}) : Value(); }
  static bool FromValue(const Value& v, Handle<C>& out) {
    // None clears the handle and counts as success; a value that yields no C returns false and
    // leaves the handle as it was.
    if (v.IsNone()) return out.reset(), true;
    auto* c = dynamic_cast<C*>(ResolveComponentArg(v, C::StaticType()));
    if (!c) return false;
    out = Handle<C>(c);
    return true;
  }
  static void FromJson(const json& j, Handle<C>& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset();
    if (!j.is_string()) ctx.Fail(std::string("expected a component path, got ") + JsonTypeName(j));
    auto [path, selector] = SplitSelector(j.get<std::string>());
    // By the time the callback runs, ctx.where has moved on to other fields. The position is
    // copied now and put back before failing, so the error points at this field.
    std::string where = ctx.where;
    LoadContext* c = &ctx;
    ctx.DeferRef(path, [&out, path, selector, where, c](GameObject* g) {
      auto* comp = dynamic_cast<C*>(PickComponent(*g, C::StaticType(), selector));
      if (!comp) {
        c->where = where;
        c->Fail("object '" + path + "' has no " + C::StaticType().name + (selector.empty() ? "" : " with " + selector));
      }
      out = Handle<C>(comp);
    });
  }
};

}  // namespace eng
