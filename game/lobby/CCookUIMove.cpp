/*
 * Supplies the destination tag; CLobbyIconMove is the base for the flight.
 */
#include "game/lobby/CCookUIMove.h"

#include "game/data/Tags.h"

namespace grumo {

ENG_REGISTER(CCookUIMove)

const char* CCookUIMove::DestinationTag() const { return tags::kCookPrefabDesPos; }

}  // namespace grumo
