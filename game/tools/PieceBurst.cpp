/*
 * Builds debris along one path: both list spawners go through SpawnPiece, which turns, marks and
 * pushes each copy and schedules its removal. A returned piece is therefore already due to be
 * destroyed after the burst's lifetime.
 */
#include "game/tools/PieceBurst.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace grumo {

void MarkAsDebris(GameObject* piece) {
  std::vector<Collider2D*> colliders;
  // Child colliders are marked as well, since one left out would not be limited to the fixed
  // world.
  piece->GetComponentsInChildren<Collider2D>(colliders, true);
  for (Collider2D* c : colliders) c->SetStaticOnly(true);
}

GameObject* SpawnPiece(const TemplateRef& piece, Vec2 position, const PieceBurst& burst) {
  if (piece.empty()) return nullptr;
  GameObject* o = Instantiate(piece, position, Random::Range(0.0f, 360.0f));
  if (!o) return nullptr;
  MarkAsDebris(o);
  Vec2 force{Random::Range(burst.forceX.x, burst.forceX.y), Random::Range(burst.forceY.x, burst.forceY.y)};
  if (auto* body = o->GetComponent<Rigidbody2D>()) body->AddForce(force);
  Destroy(o, burst.lifetime);
  return o;
}

void SpawnRandomPieces(const std::vector<TemplateRef>& pieces, int count, Vec2 position, const PieceBurst& burst) {
  // An empty list has no valid index to draw.
  if (pieces.empty()) return;
  // Each draw is independent, so templates can repeat: with 3 templates the index is 0, 1 or 2.
  // Drawing an empty template builds nothing, so fewer than `count` pieces may appear.
  for (int i = 0; i < count; ++i)
    SpawnPiece(pieces[static_cast<size_t>(Random::Range(0, static_cast<int>(pieces.size())))], position, burst);
}

void SpawnEveryPiece(const std::vector<TemplateRef>& pieces, Vec2 position, const PieceBurst& burst) {
  for (const TemplateRef& p : pieces) SpawnPiece(p, position, burst);
}

}  // namespace grumo
