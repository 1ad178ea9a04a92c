#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace eng {

// The class-wide `_instance` of a single-instance manager and its `Instance`
// accessor, which logs "<Name> Singleton = null" (the class name without its
// leading C) when none is stored.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (T* t = _instance.get()) return t;
    Log::Info(ShortName() + " Singleton = null");
    return nullptr;
  }
  // For callers that only want to know, without the log line.
  static T* InstanceOrNull() { return _instance.get(); }

  // Shows `_instance` to `get` and makes `Instance` callable by name, also
  // when no instance lives (the call then writes the null line).
  static void ReflectInstance(TypeBuilder<T>& t) {
    t.property("_instance", [](const T&) { return InstanceOrNull(); });
    t.classOp("Instance", &Singleton<T>::Instance);
  }

 protected:
  static inline Ref<T> _instance;

 private:
  static std::string ShortName() {
    std::string n = T::StaticType().name;
    if (!n.empty() && n[0] == 'C') n.erase(0, 1);
    return n;
  }
};

}  // namespace eng
