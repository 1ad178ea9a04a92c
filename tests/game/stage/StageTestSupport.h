#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "game/data/CGameDataManager.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"
#include "game/stage/CInputShotTrigger.h"
#include "tests/support/GameTest.h"

namespace grumo::test {

// A stage built in code over a small content folder of its own: a data
// manager with known tables, stage resources whose Grumos float still, tool
// templates with a dot, and the thrower, touch area, windows and buttons the
// controller refers to.
class StageFixture : public GameTest {
 public:
  static const std::filesystem::path& Root() { return root_; }

 protected:
  StageFixture();
  ~StageFixture() override;

  // Builds the controller with fields set before it wakes (as content does).
  CGameManager* BuildManager(const std::function<void(CGameManager&)>& setup = {});
  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Live objects tagged so, built from templates or by hand.
  int CountTagged(const std::string& tag) const;
  bool LogHas(const std::string& line) const;
  static void WriteFile(const std::filesystem::path& rel, const std::string& text);

  static inline std::filesystem::path root_;
  Engine e;
  CGameDataManager* dm = nullptr;
  GameObject* chick = nullptr;
  CInputShot* shot = nullptr;
  GameObject* area = nullptr;
  CInputShotTrigger* trigger = nullptr;
  GameObject* clearWindow = nullptr;
  GameObject* failWindow = nullptr;
  GameObject* toolNotice = nullptr;
  GameObject* turnEnd = nullptr;
  std::vector<GameObject*> restart, restartGray;
};

}  // namespace grumo::test
