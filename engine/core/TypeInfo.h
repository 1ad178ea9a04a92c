#pragma once
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace eng {

class Component;
class GameObject;

struct FieldInfo {
  std::string name;
  std::function<Value(const Component&)> get;
  std::function<bool(Component&, const Value&)> set;
  std::function<void(Component&, const json&, LoadContext&)> load;
};

struct OpInfo {
  std::string name;
  size_t arity = 0;
  // Returns false when the arguments do not fit the operation.
  std::function<bool(Component&, std::span<const Value>, Value& result)> call;
  // Whether the arguments fit, without running anything (content checks).
  std::function<bool(std::span<const Value>)> accepts;
};

// An operation of the class itself, callable with no live instance (a
// manager's `Instance` accessor).
struct ClassOpInfo {
  std::string name;
  size_t arity = 0;
  std::function<bool(std::span<const Value>, Value& result)> call;
};

// Reflection of one component class: how to build it, its content fields and
// the operations that content, messages and automation may call by name.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  int executionOrder = 0;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract bases
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::vector<ClassOpInfo> classOps;

  const FieldInfo* FindField(const std::string& n) const;
  const OpInfo* FindOp(const std::string& n) const;
  const ClassOpInfo* FindClassOp(const std::string& n) const;
  bool IsA(const TypeInfo& other) const;
  // Execution order falls back to the nearest base that set one.
  int Order() const { return executionOrder; }
};

class TypeRegistry {
 public:
  static void Register(const TypeInfo* t);
  static const TypeInfo* Find(const std::string& name);
  static std::vector<const TypeInfo*> All();

 private:
  static std::map<std::string, const TypeInfo*>& Map();
};

// Argument conversion for bound operations.
template <class A, class = void>
struct ArgTraits {
  static bool From(const Value& v, A& out) { return FieldTraits<A>::FromValue(v, out); }
};

bool ResolveObjectArg(const Value& v, GameObject*& out);
// The component of the type asked for: the referenced one, or the first of
// that type on a referenced object.
Component* ResolveComponentArg(const Value& v, const TypeInfo& type);

// Content names one of several components of a class on one object with a
// selector after the path: "Canvas/CookWindow[_cookIndex=3]". SplitSelector
// cuts "path[field=value]" into the path and "field=value" ("" when there is
// none); PickComponent finds the component of the type whose field reads as
// that value (the first of the type for an empty selector), or null.
std::pair<std::string, std::string> SplitSelector(const std::string& text);
Component* PickComponent(GameObject& object, const TypeInfo& type, const std::string& selector);

template <>
struct ArgTraits<GameObject*> {
  static bool From(const Value& v, GameObject*& out) { return ResolveObjectArg(v, out); }
};

template <class C>
struct ArgTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static bool From(const Value& v, C*& out) {
    if (v.IsNone()) return out = nullptr, true;
    out = dynamic_cast<C*>(ResolveComponentArg(v, C::StaticType()));
    return out != nullptr;
  }
};

template <class R>
Value ToResult(R&& r) {
  using D = std::decay_t<R>;
  if constexpr (std::is_pointer_v<D>) {
    return r ? Value(ObjectRefValue{static_cast<const Object*>(r)->id()}) : Value();
  } else {
    return FieldTraits<D>::ToValue(r);
  }
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Fields and operations of the base class are found through the base chain.
  template <class B>
  TypeBuilder& base() {
    info_.base = &B::StaticType();
    info_.executionOrder = info_.base->executionOrder;
    return *this;
  }
  TypeBuilder& order(int o) {
    info_.executionOrder = o;
    return *this;
  }

  template <class F>
  TypeBuilder& field(const std::string& name, F T::*member) {
    using Tr = FieldTraits<F>;
    info_.fields.push_back(FieldInfo{
        name, [member](const Component& c) { return Tr::ToValue(static_cast<const T&>(c).*member); },
        [member](Component& c, const Value& v) { return Tr::FromValue(v, static_cast<T&>(c).*member); },
        [member](Component& c, const json& j, LoadContext& ctx) { Tr::FromJson(j, static_cast<T&>(c).*member, ctx); }});
    return *this;
  }

  // A read-only view computed on demand (shown by `get`, never loaded).
  template <class G>
  TypeBuilder& property(const std::string& name, G getter) {
    info_.fields.push_back(
        FieldInfo{name, [getter](const Component& c) { return ToResult(getter(static_cast<const T&>(c))); },
                  [](Component&, const Value&) { return false; },
                  [](Component&, const json&, LoadContext& ctx) { ctx.Fail("field is read-only"); }});
    return *this;
  }

  // A settable computed field (e.g. a colour's alpha): content and automation
  // write it through the setter.
  template <class V, class G, class S>
  TypeBuilder& accessor(const std::string& name, G getter, S setter) {
    using Tr = FieldTraits<V>;
    info_.fields.push_back(
        FieldInfo{name, [getter](const Component& c) { return Tr::ToValue(getter(static_cast<const T&>(c))); },
                  [setter](Component& c, const Value& v) {
                    V tmp{};
                    if (!Tr::FromValue(v, tmp)) return false;
                    setter(static_cast<T&>(c), tmp);
                    return true;
                  },
                  [setter](Component& c, const json& j, LoadContext& ctx) {
                    V tmp{};
                    Tr::FromJson(j, tmp, ctx);
                    setter(static_cast<T&>(c), tmp);
                  }});
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& op(const std::string& name, R (T::*fn)(A...)) {
    info_.ops.push_back(
        OpInfo{name, sizeof...(A),
               [fn](Component& c, std::span<const Value> args, Value& result) {
                 return Invoke(static_cast<T&>(c), fn, args, result, std::index_sequence_for<A...>{});
               },
               [](std::span<const Value> args) { return Accepts<A...>(args, std::index_sequence_for<A...>{}); }});
    return *this;
  }

  template <class R>
  TypeBuilder& classOp(const std::string& name, R (*fn)()) {
    info_.classOps.push_back(ClassOpInfo{name, 0, [fn](std::span<const Value> args, Value& result) {
                                           if (!args.empty()) return false;
                                           result = ToResult(fn());
                                           return true;
                                         }});
    return *this;
  }

 private:
  template <class... A, size_t... I>
  static bool Accepts(std::span<const Value> args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) return false;
    [[maybe_unused]] std::tuple<std::decay_t<A>...> conv;
    return (ArgTraits<std::decay_t<A>>::From(args[I], std::get<I>(conv)) && ...);
  }
  template <class R, class... A, size_t... I>
  static bool Invoke(T& self, R (T::*fn)(A...), std::span<const Value> args, Value& result, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A)) return false;
    std::tuple<std::decay_t<A>...> conv;
    if (!(ArgTraits<std::decay_t<A>>::From(args[I], std::get<I>(conv)) && ...)) return false;
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(std::get<I>(conv)...);
      result = Value();
    } else {
      result = ToResult((self.*fn)(std::get<I>(conv)...));
    }
    return true;
  }

  TypeInfo& info_;
};

// Declares reflection for a component class. Define `static void Reflect(TypeBuilder<C>&)`
// in the class and put ENG_REGISTER(C) in its .cpp file.
#define ENG_COMPONENT(C)                                                \
 public:                                                                \
  static const ::eng::TypeInfo& StaticType();                           \
  const ::eng::TypeInfo& Type() const override { return StaticType(); } \
                                                                        \
 private:

#define ENG_REGISTER_IMPL(C, CREATE)                                                                     \
  const ::eng::TypeInfo& C::StaticType() {                                                               \
    static const ::eng::TypeInfo* info = [] {                                                            \
      auto* t = new ::eng::TypeInfo();                                                                   \
      t->name = #C;                                                                                      \
      t->create = CREATE;                                                                                \
      ::eng::TypeBuilder<C> b(*t);                                                                       \
      C::Reflect(b);                                                                                     \
      return t;                                                                                          \
    }();                                                                                                 \
    return *info;                                                                                        \
  }                                                                                                      \
  namespace {                                                                                            \
  [[maybe_unused]] const bool kRegistered_##C = (::eng::TypeRegistry::Register(&C::StaticType()), true); \
  }

#define ENG_REGISTER(C) \
  ENG_REGISTER_IMPL(C, []() -> std::unique_ptr<::eng::Component> { return std::make_unique<C>(); })
// For abstract bases that content never builds directly.
#define ENG_REGISTER_ABSTRACT(C) ENG_REGISTER_IMPL(C, nullptr)

}  // namespace eng
