/*
 * Creates lobby icons from templates and puts them under the canvas root at a start object's
 * position. The three public operations differ only in how they choose template and start; Build
 * does the shared work. Each returns null when no icon can be made, so callers must check the
 * result.
 */
#include "game/lobby/CLobbyPrefabCreate.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "game/lobby/CCookInfo.h"

namespace grumo {

ENG_REGISTER(CLobbyPrefabCreate)

void CLobbyPrefabCreate::Reflect(TypeBuilder<CLobbyPrefabCreate>& t) {
  using M = CLobbyPrefabCreate;
  t.field("_lobbyUiCanvasPos", &M::_lobbyUiCanvasPos)
      .field("_tripStartPos", &M::_tripStartPos)
      .field("_tripPrefab", &M::_tripPrefab)
      .field("_cookStartPoses", &M::_cookStartPoses)
      .field("_cookPrefabs", &M::_cookPrefabs)
      .field("_toolStartPos", &M::_toolStartPos)
      .field("_toolPrefabs", &M::_toolPrefabs)
      .field("adsRewardNum", &M::adsRewardNum)
      .op("TripPrefabCreate", &M::TripPrefabCreate)
      .op("CookPrefabCreate", &M::CookPrefabCreate)
      .op("ToolPrefabCreate", &M::ToolPrefabCreate);
}

GameObject* CLobbyPrefabCreate::Build(const TemplateRef& prefab, const Handle<GameObject>& start, const char* what) {
  if (prefab.empty()) {
    Log::Info(std::string("LobbyPrefabCreate: no template for the ") + what + " icon");
    return nullptr;
  }
  GameObject* icon = Instantiate(prefab.tpl.get());
  if (!icon) return nullptr;
  // A missing canvas root or start object only skips its own step, and the icon is still returned.
  if (GameObject* root = _lobbyUiCanvasPos.get()) icon->transform().SetParent(&root->transform(), true);
  // The start position is added to where the icon already stands, not put in its place, so an
  // existing offset carries over.
  if (GameObject* s = start.get()) icon->transform().Translate(s->transform().position());
  return icon;
}

GameObject* CLobbyPrefabCreate::TripPrefabCreate() { return Build(_tripPrefab, _tripStartPos, "trip"); }

GameObject* CLobbyPrefabCreate::CookPrefabCreate(CCookInfo* cookInfo) {
  int recipe = cookInfo ? cookInfo->_cookIndex : 0;
  // Recipes count from 1: recipe 3 uses index 2. A null entry reads as recipe 0, gives -1 and is
  // turned down below.
  int i = recipe - 1;
  if (i < 0 || i >= static_cast<int>(_cookPrefabs.size()) || i >= static_cast<int>(_cookStartPoses.size())) {
    Log::Info("LobbyPrefabCreate: no dish icon for recipe " + std::to_string(recipe));
    return nullptr;
  }
  return Build(_cookPrefabs[static_cast<size_t>(i)], _cookStartPoses[static_cast<size_t>(i)], "dish");
}

GameObject* CLobbyPrefabCreate::ToolPrefabCreate() {
  // Rewards count from 0, so the number is the index itself, and it must be set before this call.
  if (adsRewardNum < 0 || adsRewardNum >= static_cast<int>(_toolPrefabs.size())) {
    Log::Info("LobbyPrefabCreate: no reward icon for reward " + std::to_string(adsRewardNum));
    return nullptr;
  }
  return Build(_toolPrefabs[static_cast<size_t>(adsRewardNum)], _toolStartPos, "reward");
}

}  // namespace grumo
