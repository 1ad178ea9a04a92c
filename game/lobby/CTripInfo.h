#pragma once
#include <string>
#include <vector>

#include "engine/content/AssetTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

// The trip window's rows: one per open chapter with its next stage, start
// button and (for the newest chapter) a progress gauge, then one locked row
// for the next chapter with its unlock button.
class CTripInfo : public Component {
  ENG_COMPONENT(CTripInfo)
 public:
  // One element per chapter unless noted.
  std::vector<Handle<GameObject>> _frames;
  std::vector<Handle<GameObject>> _unLockFrames, _lockFrames;
  std::vector<Handle<GameObject>> _startButtons, _startButtonGrays;
  std::vector<Handle<Image>> _stageGauges;
  std::vector<Handle<Text>> _stageGaugeTexts;
  std::vector<Handle<Text>> _stageTexts, _stageGrayTexts;
  // Element c - 2 unlocks chapter c.
  std::vector<Handle<GameObject>> _unLockButtons, _unLockButtonGrays;
  std::vector<Handle<Text>> _chapterNumTexts, _chapterNameTexts;
  LocText _chapterNum01, _chapterNum02, _chapterNum03, _chapterNum04, _chapterNum05, _chapterNum06, _chapterNum07;
  LocText _chapterName01, _chapterName02, _chapterName03, _chapterName04, _chapterName05, _chapterName06,
      _chapterName07;
  std::vector<Handle<Text>> _missonNameTexts;  // one per locked row
  LocText _missonName;
  // A chapter whose stages are not all in the content stays locked, saying so.
  LocText _comingSoonText{{"이 여행은 준비 중이에요. 곧 찾아와요!", "This trip is on its way. Coming soon!"}};
  std::vector<bool> chapterReady;  // per chapter: every stage file is there

  std::vector<int> _lastStages;
  int countryNum = 0;

  void Start() override;
  void TripInfoRefresh();
  void TripTextRefresh();

  // "Stage c-n" for the next stage, or "Hard Mode" once all are cleared.
  static std::string StageLabel(int chapter, int cleared, int stageCount);

 private:
  static void Reflect(TypeBuilder<CTripInfo>& t);
  bool Ready(int chapterIndex) const;
  void ShowComingSoon();
  const LocText* ChapterNum(int k) const;
  const LocText* ChapterName(int k) const;
};

}  // namespace grumo
