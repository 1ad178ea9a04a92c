/*
 * Sends the CLobbyIconMove flight to the tag for tool list places.
 */
#include "game/lobby/CToolUIMove.h"

#include "game/data/Tags.h"

namespace grumo {

ENG_REGISTER(CToolUIMove)

const char* CToolUIMove::DestinationTag() const { return tags::kToolPrefabDesPos; }

}  // namespace grumo
