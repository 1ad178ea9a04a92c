#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// Identity of a live engine object: slot plus generation, so a stale id never
// resolves to whatever reuses the slot.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t gen = 0;  // 0 means "no object"
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

// Process-wide slot map of live objects; generations never repeat, so handles
// stay safe across engine instances (tests create many).
class ObjectRegistry {
 public:
  static ObjectId Add(Object* o);
  static void Remove(ObjectId id);
  static Object* Get(ObjectId id) {
    if (id.gen == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.gen == id.gen ? s.obj : nullptr;
  }

 private:
  struct Slot {
    Object* obj = nullptr;
    std::uint32_t gen = 0;
  };
  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> free_;
  static inline std::uint32_t nextGen_ = 1;
};

// Reference to an engine object that reads null once the object is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
  T* get() const { return static_cast<T*>(ObjectRegistry::Get(id_)); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }
  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }

 private:
  ObjectId id_;
};

template <class T>
using Ref = Handle<T>;

}  // namespace eng
