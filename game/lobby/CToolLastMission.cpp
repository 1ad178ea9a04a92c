/*
 * Writes the mission caption through ShowNoticeText, once at start and again whenever the
 * kLanguageChanged op runs.
 */
#include "game/lobby/CToolLastMission.h"

#include "engine/content/RefTraits.h"
#include "game/presentation/Language.h"
#include "game/presentation/NoticeText.h"

namespace grumo {

ENG_REGISTER(CToolLastMission)

void CToolLastMission::Reflect(TypeBuilder<CToolLastMission>& t) {
  using M = CToolLastMission;
  t.field("_missionText", &M::_missionText)
      .field("_missionStrings", &M::_missionStrings)
      .field("countryNum", &M::countryNum)
      .op("ToolLastMissionTextRefresh", &M::ToolLastMissionTextRefresh)
      .op(kLanguageChanged, &M::ToolLastMissionTextRefresh);
}

void CToolLastMission::Start() { ToolLastMissionTextRefresh(); }

// Both paths come through here, so countryNum holds what ShowNoticeText returned for the caption
// written last.
void CToolLastMission::ToolLastMissionTextRefresh() { countryNum = ShowNoticeText(_missionStrings, _missionText); }

}  // namespace grumo
