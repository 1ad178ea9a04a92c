#pragma once
#include <vector>

namespace eng {
class GameObject;
}

namespace grumo {

class CBulletCommon;

// The stage's list of the secondary objects and marks of the tool in play
// (CGameManager::subBullets), which the turn-end button clears. Tools reach
// the list only through these helpers.

// A splitting or marking tool starts its own list (when it starts, and the
// hedgehog again before its first volley).
void ClearSubBullets();

// A split piece, bee, thorn or mark just built joins the list.
void AddSubBullet(eng::GameObject* sub);

// The listed objects still alive, in the order they joined; the list is
// emptied. A turn-end answer works through what it returns.
std::vector<eng::GameObject*> TakeSubBullets();

// The turn-end answer of a tool whose secondary objects end its turn (rock,
// honeycomb): with none listed the tool is removed at once; otherwise each
// listed piece is removed as a secondary object, each counting the tool down,
// and the last one removes it.
void EndTurnBySubBullets(CBulletCommon& main);

}  // namespace grumo
