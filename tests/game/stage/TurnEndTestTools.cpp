// Two tool kinds with their own answer to the turn-end button, as the tools
// that release pieces or leave marks answer it.
#include "engine/core/Engine.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/SubBullets.h"

namespace grumo::test {

using namespace eng;

// Ends like the rock: its pieces go, and the last one takes the tool along.
class TestSplitterTool : public Component {
  ENG_COMPONENT(TestSplitterTool)
 public:
  int answers = 0;
  void BulletTurnEnd() {
    ++answers;
    if (auto* common = gameObject()->GetComponent<CBulletCommon>()) EndTurnBySubBullets(*common);
  }

 private:
  static void Reflect(TypeBuilder<TestSplitterTool>& t) {
    t.field("answers", &TestSplitterTool::answers).op("BulletTurnEnd", &TestSplitterTool::BulletTurnEnd);
  }
};
ENG_REGISTER(TestSplitterTool)

// Ends like the shuriken: goes at once and takes its marks with it.
class TestMarkerTool : public Component {
  ENG_COMPONENT(TestMarkerTool)
 public:
  int answers = 0;
  void BulletTurnEnd() {
    ++answers;
    if (auto* common = gameObject()->GetComponent<CBulletCommon>()) common->DestroyBullet();
    for (GameObject* mark : TakeSubBullets()) Destroy(mark);
  }

 private:
  static void Reflect(TypeBuilder<TestMarkerTool>& t) {
    t.field("answers", &TestMarkerTool::answers).op("BulletTurnEnd", &TestMarkerTool::BulletTurnEnd);
  }
};
ENG_REGISTER(TestMarkerTool)

}  // namespace grumo::test
