#include "game/presentation/CSceneLoadFailNotice.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/CGameDataManager.h"
#include "game/presentation/Language.h"

namespace grumo {

ENG_REGISTER(CSceneLoadFailNotice)

void CSceneLoadFailNotice::Reflect(TypeBuilder<CSceneLoadFailNotice>& t) {
  t.field("_noticeTemplate", &CSceneLoadFailNotice::_noticeTemplate)
      .field("_stageFailedText", &CSceneLoadFailNotice::_stageFailedText)
      .field("_sceneFailedText", &CSceneLoadFailNotice::_sceneFailedText)
      .op("SceneLoadFailed", &CSceneLoadFailNotice::SceneLoadFailed);
}

void CSceneLoadFailNotice::Awake() {
  // The engine keeps one listener. It asks for the live notice when a load is refused, because
  // the copy a lobby brings along (and drops again beside the surviving one) must not take the hook away.
  gameObject()->engine().OnSceneLoadFailed(
      [&engine = gameObject()->engine()](const std::string& scene, const std::string&) {
        if (auto* notice = engine.FindObjectOfType<CSceneLoadFailNotice>()) notice->SceneLoadFailed(scene);
      });
}

void CSceneLoadFailNotice::SceneLoadFailed(const std::string& scene) {
  // A trip start and a restart both pay their heart before "Play" is asked for.
  const bool stage = scene == "Play";
  if (stage)
    if (CGameDataManager* data = CGameDataManager::Instance()) data->HeartUse(-1);
  Log::Info("The player stays in '" + gameObject()->engine().sceneName() + "' and is told" +
            (stage ? "; the heart the stage cost is given back" : ""));
  GameObject* panel = Instantiate(_noticeTemplate.tpl.get());
  if (!panel) return;
  if (Transform* m = panel->transform().Find("Window/Message"))
    if (Text* label = m->gameObject()->GetComponent<Text>())
      label->SetText((stage ? _stageFailedText : _sceneFailedText).Get(CurrentLanguage()));
}

}  // namespace grumo
