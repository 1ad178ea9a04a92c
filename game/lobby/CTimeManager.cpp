/*
 * Runs the lobby's two countdowns, one for the next heart and one for the next tool box, and keeps
 * their gauges, texts and buttons current. The refresh methods copy saved values into the fields,
 * and two routines then count those fields down once a second. The fields are therefore a running
 * copy, which the next refresh overwrites from the save. Start and each focus change do a full
 * refresh and end by having the menu check its notices.
 */
#include "game/lobby/CTimeManager.h"

#include <algorithm>

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/ExecutionOrder.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/LobbyFormat.h"

namespace grumo {

ENG_REGISTER(CTimeManager)

void CTimeManager::Reflect(TypeBuilder<CTimeManager>& t) {
  ReflectInstance(t);
  using M = CTimeManager;
  t.order(order::kTimeManager)
      .field("_heartGauge", &M::_heartGauge)
      .field("_heartText", &M::_heartText)
      .field("_heartTimeText", &M::_heartTimeText)
      .field("_toolBoxCountText", &M::_toolBoxCountText)
      .field("_toolBoxOpenTimeText", &M::_toolBoxOpenTimeText)
      .field("_toolBoxButton", &M::_toolBoxButton)
      .field("_toolBoxButtonGray", &M::_toolBoxButtonGray)
      .field("_subToolBoxButton", &M::_subToolBoxButton)
      .field("_subToolBoxButtonGray", &M::_subToolBoxButtonGray)
      .field("_adsManager", &M::_adsManager)
      .field("remainHeartTime", &M::remainHeartTime)
      .field("currentHeart", &M::currentHeart)
      .field("maxHeartCount", &M::maxHeartCount)
      .field("remainToolBoxCount", &M::remainToolBoxCount)
      .field("remainToolBoxOpenTime", &M::remainToolBoxOpenTime)
      .field("noticeToolBox", &M::noticeToolBox)
      .property("rewardAdLoaded", [](const M& m) { return m.RewardAdLoaded(); })
      .op("HeartInfoRefresh", &M::HeartInfoRefresh)
      .op("HeartGaugeShow", &M::HeartGaugeShow)
      .op("HeartRestTimeShow", &M::HeartRestTimeShow)
      .op("ToolBoxInfoRefresh", &M::ToolBoxInfoRefresh)
      .op("LoadToolBoxOpenRestTime", &M::LoadToolBoxOpenRestTime)
      .op("ToolBoxOpenRestTimeShow", &M::ToolBoxOpenRestTimeShow)
      .op("HeartCoroutine", &M::HeartCoroutine)
      .op("ToolBoxOpenTimeCoroutine", &M::ToolBoxOpenTimeCoroutine);
}

void CTimeManager::Awake() { _instance = Ref<CTimeManager>(this); }

// Clears the shared instance only if it is still this object, so destroying an old manager cannot
// drop a newer one that has already taken its place.
void CTimeManager::OnDestroy() {
  if (_instance.get() == this) _instance.reset();
}

// The rest time is saved, then loaded, then used: ToolBoxInfoRefresh decides the button from
// remainToolBoxOpenTime, so loading must come first. The routines start once the fields are
// filled, and the notice check comes last, when noticeToolBox is set.
void CTimeManager::Start() {
  HeartInfoRefresh();
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveToolBoxOpenRestTime();
  LoadToolBoxOpenRestTime();
  ToolBoxInfoRefresh();
  HeartCoroutine();
  ToolBoxOpenTimeCoroutine();
  if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) menu->AllNoticeCheck();
}

// The argument is ignored, so the rest time is saved both on pausing and on resuming.
void CTimeManager::OnApplicationPause(bool) {
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveToolBoxOpenRestTime();
}

// Refreshes on losing focus as well as on gaining it.
void CTimeManager::OnApplicationFocus(bool) { FullRefresh(); }

void CTimeManager::FullRefresh() {
  HeartInfoRefresh();
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveToolBoxOpenRestTime();
  LoadToolBoxOpenRestTime();
  ToolBoxInfoRefresh();
  if (CMenuSelectManager* menu = CMenuSelectManager::Instance()) menu->AllNoticeCheck();
}

// --- hearts ------------------------------------------------------------------------

void CTimeManager::HeartInfoRefresh() {
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  // Spends no heart; the count and the pass time are read only after this call. With a recharge
  // time of 600 and 250 already passed, the countdown below starts at 350.
  data->HeartUse(0);
  currentHeart = PlayerPrefs::GetInt(keys::kHeartCount);
  maxHeartCount = data->MaxHeartsOfLevel();
  // A damaged pass time must not overflow the countdown; it counts within one recharge.
  remainHeartTime =
      data->_heartRechargeTime - std::clamp(PlayerPrefs::GetInt(keys::kHeartPassTime), 0, data->_heartRechargeTime);
  HeartGaugeShow();
}

void CTimeManager::HeartGaugeShow() {
  // A maximum of zero gives an empty gauge instead of a division by zero, and hearts above the
  // maximum just fill it.
  if (Image* g = _heartGauge.get())
    g->SetFillAmount(maxHeartCount > 0
                         ? std::clamp(static_cast<float>(currentHeart) / static_cast<float>(maxHeartCount), 0.f, 1.f)
                         : 0.f);
  // An impossible stored count (far below zero, far above any reward) is shown within reason.
  int shown = std::clamp(currentHeart, 0, std::max(maxHeartCount, 0) + 99);
  // Rewards may lift the count above the maximum, so up to 99 extra are shown. With a maximum of
  // 5, a stored 200 reads "104 / 5" and a stored -3 reads "0 / 5"; currentHeart itself is not
  // changed.
  if (Text* t = _heartText.get()) t->SetText(std::to_string(shown) + " / " + std::to_string(maxHeartCount));
}

void CTimeManager::HeartRestTimeShow(int remainTime) {
  Text* t = _heartTimeText.get();
  if (!t) return;
  t->SetText(currentHeart >= maxHeartCount ? std::string("MAX") : FormatMinutesSeconds(remainTime));
}

void CTimeManager::HeartCoroutine() {
  // Without the stop, a second call could leave two routines running and the time would fall twice
  // as fast.
  StopRoutine("HeartCoroutine");
  StartRoutine("HeartCoroutine", HeartRoutine());
}

Routine CTimeManager::HeartRoutine() {
  // The first pass takes no second off, so the starting time is shown in full. The time stands
  // still while the hearts are full.
  for (bool first = true;; first = false) {
    if (!first && currentHeart < maxHeartCount) --remainHeartTime;
    // At or below zero: a countdown that somehow passed zero still pays out.
    if (remainHeartTime <= 0 && currentHeart < maxHeartCount) {
      // The heart is added to the field only, not saved here; the next HeartInfoRefresh replaces
      // the field with the saved count.
      ++currentHeart;
      // The next heart starts from a full recharge time. The gauge is redrawn only when a heart
      // arrives, the time text on every pass.
      if (CGameDataManager* data = CGameDataManager::Instance()) remainHeartTime = data->_heartRechargeTime;
      HeartGaugeShow();
    }
    HeartRestTimeShow(remainHeartTime);
    co_await Wait(1.0f);
  }
}

// --- tool boxes --------------------------------------------------------------------

bool CTimeManager::RewardAdLoaded() const {
  // Searches the ads object's components by field name, so this code needs no knowledge of the ad
  // component's type. The first bool called rewardAdLoaded decides; a field of another type is
  // passed over, and no match counts as not loaded.
  GameObject* ads = _adsManager.get();
  if (!ads) return false;
  for (auto& c : ads->components())
    if (const FieldInfo* f = c->Type().FindField("rewardAdLoaded")) {
      Value v = f->get(*c);
      if (auto* b = v.As<bool>()) return *b;
    }
  return false;
}

// The main and the sub button change together, each with its gray twin in the opposite state.
void CTimeManager::ShowToolBoxButton(bool usable) {
  for (GameObject* b : {_toolBoxButton.get(), _subToolBoxButton.get()})
    if (b) b->SetActive(usable);
  for (GameObject* g : {_toolBoxButtonGray.get(), _subToolBoxButtonGray.get()})
    if (g) g->SetActive(!usable);
}

void CTimeManager::ToolBoxInfoRefresh() {
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  // Adds no box; the saved count is read only after this call.
  data->SaveToolBoxCount(0);
  remainToolBoxCount = PlayerPrefs::GetInt(keys::kToolBoxCount);
  if (Text* t = _toolBoxCountText.get())
    t->SetText("Today " + std::to_string(remainToolBoxCount) + " / " + std::to_string(data->_maxToolBoxCount));
  // Three conditions must hold together: the wait is over, boxes are left today and an ad is
  // ready. The wait comes from the field, so LoadToolBoxOpenRestTime must have run before this.
  noticeToolBox = remainToolBoxOpenTime == 0 && remainToolBoxCount > 0 && RewardAdLoaded();
  ShowToolBoxButton(noticeToolBox);
}

void CTimeManager::LoadToolBoxOpenRestTime() {
  remainToolBoxOpenTime = PlayerPrefs::GetInt(keys::kToolBoxOpenRestTime);
}

void CTimeManager::ToolBoxOpenRestTimeShow(int remainTime) {
  if (Text* t = _toolBoxOpenTimeText.get()) t->SetText(FormatMinutesSeconds(remainTime));
}

void CTimeManager::ToolBoxOpenTimeCoroutine() {
  // Stopped first for the same reason as the heart countdown: only one routine may take seconds
  // off the field.
  StopRoutine("ToolBoxOpenTimeCoroutine");
  StartRoutine("ToolBoxOpenTimeCoroutine", ToolBoxOpenTimeRoutine());
}

Routine CTimeManager::ToolBoxOpenTimeRoutine() {
  for (bool first = true;; first = false) {
    // The countdown rests at 0 and the routine keeps going, so an ad that finishes loading later
    // still turns the button on within about a second.
    if (!first && remainToolBoxOpenTime > 0) --remainToolBoxOpenTime;
    ToolBoxOpenRestTimeShow(remainToolBoxOpenTime);
    if (remainToolBoxOpenTime == 0 && RewardAdLoaded() && remainToolBoxCount > 0) {
      ShowToolBoxButton(true);
      noticeToolBox = true;
    } else {
      // Only the full refresh takes the usable button away.
      noticeToolBox = false;
    }
    co_await Wait(1.0f);
  }
}

}  // namespace grumo
