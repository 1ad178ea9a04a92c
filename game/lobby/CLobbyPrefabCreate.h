#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

class CCookInfo;

using namespace eng;

// Builds the icons that fly across the lobby: a started trip, a cooked dish
// and an ad reward.
class CLobbyPrefabCreate : public Component {
  ENG_COMPONENT(CLobbyPrefabCreate)
 public:
  Handle<GameObject> _lobbyUiCanvasPos;
  Handle<GameObject> _tripStartPos;
  TemplateRef _tripPrefab;
  std::vector<Handle<GameObject>> _cookStartPoses;  // by recipe number - 1
  std::vector<TemplateRef> _cookPrefabs;
  Handle<GameObject> _toolStartPos;
  std::vector<TemplateRef> _toolPrefabs;  // by reward number: 0 spanner, 1..15 pieces, 16 heart
  int adsRewardNum = 0;

  GameObject* TripPrefabCreate();
  // The recipe number comes from the entry's `_cookIndex`.
  GameObject* CookPrefabCreate(CCookInfo* cookInfo);
  GameObject* ToolPrefabCreate();

 private:
  static void Reflect(TypeBuilder<CLobbyPrefabCreate>& t);
  GameObject* Build(const TemplateRef& prefab, const Handle<GameObject>& start, const char* what);
};

}  // namespace grumo
