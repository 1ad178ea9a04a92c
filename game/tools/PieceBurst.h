#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// How debris flies out when a tool is removed or an object breaks: each copy
// gets a random turn of 0..360 degrees, a continuous force drawn from these
// ranges for the next physics step, and is destroyed after `lifetime` seconds.
// Debris is for the eye: it lands on the ground and fixed platforms but passes
// through Grumos, blocks, tools and trigger areas, so its random count and spin
// never decide a stage.
struct PieceBurst {
  Vec2 forceX{-150, 150};  // min, max
  Vec2 forceY{150, 300};   // min, max
  float lifetime = 3;
};

// Makes a built object debris: its colliders touch only the fixed world.
void MarkAsDebris(GameObject* piece);
// Builds one piece of debris at `position`; null when the template is empty.
GameObject* SpawnPiece(const TemplateRef& piece, Vec2 position, const PieceBurst& burst = {});
// `count` copies, each of a template drawn at random from `pieces`.
void SpawnRandomPieces(const std::vector<TemplateRef>& pieces, int count, Vec2 position, const PieceBurst& burst = {});
// Every template of `pieces` once, in order.
void SpawnEveryPiece(const std::vector<TemplateRef>& pieces, Vec2 position, const PieceBurst& burst = {});

}  // namespace grumo
