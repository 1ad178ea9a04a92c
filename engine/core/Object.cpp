/*
 * Hands each object an id on construction and withdraws it on destruction, reusing freed slot
 * indexes but stamping a new generation on every Add.
 */
#include "engine/core/Object.h"

namespace eng {

Object::Object() : id_(ObjectRegistry::Add(this)) {}
Object::~Object() { ObjectRegistry::Remove(id_); }

ObjectId ObjectRegistry::Add(Object* o) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.obj = o;
  s.gen = nextGen_++;
  return {index, s.gen};
}

void ObjectRegistry::Remove(ObjectId id) {
  // A stale id such as {3, 7}, after slot 3 moved to generation 9, must not evict the new
  // occupant.
  if (id.gen == 0 || id.index >= slots_.size() || slots_[id.index].gen != id.gen) return;
  slots_[id.index] = {};
  free_.push_back(id.index);
}

}  // namespace eng
