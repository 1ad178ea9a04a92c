#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// Answers a scene the engine refused to build (its content is broken): the
// player stays where they were, is told so in the current language, and gets
// back the heart that every way into a stage has already spent.
class CSceneLoadFailNotice : public Component {
  ENG_COMPONENT(CSceneLoadFailNotice)
 public:
  TemplateRef _noticeTemplate;
  LocText _stageFailedText{
      {"스테이지를 열지 못했어요. 하트는 돌려드렸어요.", "The stage could not be opened. Your heart was given back."}};
  LocText _sceneFailedText{
      {"화면을 열지 못했어요. 잠시 후 다시 해 보세요.", "This screen could not be opened. Please try again later."}};

  void Awake() override;
  void SceneLoadFailed(const std::string& scene);

 private:
  static void Reflect(TypeBuilder<CSceneLoadFailNotice>& t);
};

}  // namespace grumo
