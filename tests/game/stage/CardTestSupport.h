#pragma once
#include <string>
#include <vector>

#include "game/stage/CCardManager.h"
#include "tests/game/stage/StageTestSupport.h"

namespace grumo::test {

// A stage with a card manager: sixteen test cards, each standing for a test
// tool of its index (except those named in `unbuilt`, which stand for none),
// spawn points for two and three cards below a stop height, and a world
// camera and pointer routing for touches on the cards.
class CardStageFixture : public StageFixture {
 protected:
  CardStageFixture();

  // Card manager and stage controller with this many open tools, started.
  CGameManager* StartStage(int openTools, const std::vector<int>& unbuilt = {});
  // Cards are named Card_<tool>.
  static int ToolOf(const Handle<GameObject>& card);
  void PressWorld(Vec2 at);
  void DragWorld(Vec2 to);
  void ReleaseWorld(Vec2 at);

  static constexpr float kSpawnY = -4.0f;
  static constexpr float kStopY = -1.0f;
  CCardManager* cm = nullptr;
  GameObject* camera = nullptr;
};

}  // namespace grumo::test
