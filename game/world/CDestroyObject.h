#pragma once
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"

namespace grumo {

using namespace eng;

// A breakable block with hit points of its own that only thrown tools and
// blasts hurt. A plain block steps through its pictures, the direct children
// "DestroyObject_1", "DestroyObject_2", ...; a steel one switches once from
// "DestroyObject_Base" to "DestroyObject_Crushed" at half its hit points.
class CDestroyObject : public Component {
  ENG_COMPONENT(CDestroyObject)
 public:
  std::string objSound;  // the material's breaking sound
  int _maxHp = 3;
  int curHp = 0;  // may fall below 0
  std::vector<TemplateRef> _objectPieces;
  bool randomPiece = true;
  bool steel = false;
  int pieceCount = 0;
  int pieceIdx = 0;
  int objectNum = 1;     // the damage-step picture shown
  int objectDamage = 0;  // the last damage, also the picture step
  bool objectCrushed = false;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // Block damage from blasts.
  void EtcDamage(int damage);
  void ObjectCrush();
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 protected:
  // A thrown tool's hit: its object damage, pictures, debris and the break.
  void ToolHit(const Collision2D& c);
  // Debris of every template once at the block, then the break.
  void BreakWithEveryPiece();
  // The steel rule shared by hits and blasts: crushed at half, debris only at the break.
  void SteelDamage();
  void Break();
  void CrushAtHalf();
  static void Reflect(TypeBuilder<CDestroyObject>& t);

 private:
  // The picture step; `resultIndex` is not used.
  void ObjectChange(GameObject* obj, int resultIndex);
};

}  // namespace grumo
