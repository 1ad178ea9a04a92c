#include "game/tools/Blast.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/Tags.h"
#include "game/world/CUnitHp.h"

namespace grumo {
namespace {

bool IsUnitTag(const std::string& t) { return t == tags::kGrumo || t == tags::kMovingObject; }

// A target without the component its tag promises is a content fault: it is
// skipped, and the log says which object it was.
void ReportMissing(const GameObject& go, const char* component) {
  Log::Info(fmt::format("Blast: '{}' tagged {} has no {}", go.Path(), go.tag, component));
}

void HurtUnit(GameObject& go, int damage) {
  if (auto* hp = go.GetComponent<CUnitHp>()) hp->EtcDamage(damage);
  else ReportMissing(go, "CUnitHp");
}

// Blocks are reached through the registry, so the blast does not depend on
// which block classes a build carries.
void HurtBlock(GameObject& go, int damage) {
  const TypeInfo* blockType = TypeRegistry::Find("CDestroyObject");
  Component* block = blockType ? go.GetComponent(*blockType) : nullptr;
  const Value arg(damage);
  if (!block || !block->Invoke("EtcDamage", std::span<const Value>(&arg, 1))) ReportMissing(go, "CDestroyObject");
}

}  // namespace

Vec2 BlastPush(GameObject& target, Vec2 origin) {
  Vec2 v = (target.transform().position() - origin).Normalized() * kBlastPushSpeed;
  if (auto* body = target.GetComponent<Rigidbody2D>()) body->SetVelocity(v);
  return v;
}

void BlastCollider(Collider2D& collider, const BlastArea& blast, Vec2& pushDir) {
  GameObject* go = collider.gameObject();
  if (!go) return;
  const std::string& tag = go->tag;
  const bool ownBody = go->GetComponent<Rigidbody2D>() != nullptr;
  if (ownBody && IsUnitTag(tag)) {
    pushDir = BlastPush(*go, blast.pushOrigin);
    HurtUnit(*go, blast.unitDamage);
  }
  if (ownBody && (tag == tags::kMovingBgObject || (blast.pushDropObjects && tag == tags::kDropObject)))
    pushDir = BlastPush(*go, blast.pushOrigin);
  if (tag == tags::kDestroyTrigger && !collider.isTrigger()) HurtUnit(*go, blast.unitDamage);
  if (tag == tags::kDestroyObject || (blast.hitFallingBlocks && tag == tags::kMDestroyObject))
    HurtBlock(*go, blast.objectDamage);
}

void Blast(const BlastArea& blast, Vec2& pushDir, std::vector<Ref<Collider2D>>& colliders) {
  colliders.clear();
  for (Collider2D* c : Physics2D::OverlapCircleAll(blast.centre, blast.radius)) colliders.emplace_back(c);
  // Damage may end lives on the way; destruction waits for the frame's end,
  // but a handle is checked all the same.
  for (const Ref<Collider2D>& ref : colliders)
    if (Collider2D* c = ref.get()) BlastCollider(*c, blast, pushDir);
}

}  // namespace grumo
