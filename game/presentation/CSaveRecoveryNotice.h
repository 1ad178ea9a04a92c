#pragma once
#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// Tells the player, in the device's language, when the save file had to be
// restored from its backup, replaced by a new one, or could not be used, and
// when the achievements file was rebuilt or cannot be used.
class CSaveRecoveryNotice : public Component {
  ENG_COMPONENT(CSaveRecoveryNotice)
 public:
  Handle<GameObject> _panel;
  Ref<Text> _message;
  LocText _restoredText{{"저장 파일이 손상되어 {time}의 백업으로 복구했어요.",
                         "Your save file was damaged, so it was restored from the backup of {time}."}};
  LocText _newSaveText{{"저장 파일이 손상되었고 쓸 수 있는 백업이 없어 새로 시작해요.",
                        "Your save file was damaged and no backup could be used, so a new game begins."}};
  LocText _unavailableText{{"저장 폴더를 쓸 수 없어요. 이번 진행은 저장되지 않아요.",
                            "The save folder cannot be used. Progress made now will not be kept."}};
  LocText _achievementsRebuiltText{{"업적 파일이 손상되어 열린 도구로 다시 만들었어요.",
                                    "Your achievements file was damaged, so it was rebuilt from your open tools."}};
  LocText _achievementsUnsavedText{{"업적 파일을 쓸 수 없어요. 이번 업적은 저장되지 않아요.",
                                    "The achievements file cannot be used. Achievements earned now will not be kept."}};

  void Start() override;
  void Close();

 private:
  static void Reflect(TypeBuilder<CSaveRecoveryNotice>& t);
};

}  // namespace grumo
