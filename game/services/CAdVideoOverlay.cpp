/*
 * Runs a local rewarded video as a timed overlay. Update adds up the time, calls Complete when the
 * video part is over and Close once the end card has had its seconds; an answer in scriptedAnswer
 * cuts this short. Both calls report to the network that is showing, and the completed flag passed
 * on closing tells a watched video from a skip.
 */
#include "game/services/CAdVideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"
#include "game/presentation/Language.h"
#include "game/services/AdNetwork.h"
#include "game/services/AdSettings.h"
#include "game/services/LocalAdNetwork.h"

namespace grumo {

ENG_REGISTER(CAdVideoOverlay)

void CAdVideoOverlay::Reflect(TypeBuilder<CAdVideoOverlay>& t) {
  using M = CAdVideoOverlay;
  t.field("_countdownText", &M::_countdownText)
      .field("_captionText", &M::_captionText)
      .field("_actors", &M::_actors)
      .field("_jingle", &M::_jingle)
      .field("_caption", &M::_caption)
      .field("_doneText", &M::_doneText)
      .field("elapsed", &M::elapsed)
      .field("completed", &M::completed)
      .op("Close", &M::Close);
}

void CAdVideoOverlay::Start() {
  // A missing actor still gets an entry, so home_ keeps the same indexes as _actors.
  for (auto& a : _actors) home_.push_back(a.get() ? a->anchoredPosition() : Vec2{0, 0});
  if (Text* c = _captionText.get()) c->SetText(_caption.Get(CurrentLanguage()));
  if (AudioSource* s = _jingle.get(); s && PlayerPrefs::GetInt(keys::kSound) == 1) s->Play();
}

void CAdVideoOverlay::Update(float dt) {
  if (scriptedAnswer == static_cast<int>(AdShowResult::Skipped)) return Close();
  if (scriptedAnswer == static_cast<int>(AdShowResult::Finished)) {
    Complete();
    return Close();
  }
  elapsed += dt;
  const AdSettings& s = AdSettings::Get();
  double left = s.videoSeconds - elapsed;
  // Complete comes before the closing check, so even one long frame past both limits reports a
  // finished video.
  if (!completed && left <= 0) Complete();
  if (completed && elapsed >= s.videoSeconds + s.endCardSeconds) return Close();
  // Rounded up, so 4.2 seconds left shows 5 and the last fraction shows 1.
  if (Text* t = _countdownText.get(); t && !completed) t->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  for (size_t i = 0; i < _actors.size() && i < home_.size(); ++i)
    if (RectTransform* r = _actors[i].get()) {
      // Each actor trails the one before by 0.7 radians, about 0.23 seconds at 3 radians a second;
      // the absolute sine keeps the hop between 0 and 60 above home.
      float phase = elapsed * 3.0f - static_cast<float>(i) * 0.7f;
      r->SetAnchoredPosition({home_[i].x, home_[i].y + 60.0f * std::abs(std::sin(phase))});
    }
}

void CAdVideoOverlay::Complete() {
  if (completed) return;
  completed = true;
  // The countdown's badge goes with its number.
  if (Text* t = _countdownText.get())
    if (Transform* badge = t->transform()->parent()) badge->gameObject()->SetActive(false);
  if (Text* c = _captionText.get()) c->SetText(_doneText.Get(CurrentLanguage()));
  if (LocalAdNetwork* n = LocalAds::Get().showing()) n->VideoCompleted();
}

void CAdVideoOverlay::Close() {
  if (closed_) return;
  // Set before the report, so OnDestroy does not tell the network a second time.
  closed_ = true;
  if (LocalAdNetwork* n = LocalAds::Get().showing()) n->VideoClosed(completed);
  Destroy(gameObject());
}

void CAdVideoOverlay::OnDestroy() {
  // Taken away some other way: the video ends as a close.
  if (!closed_) {
    closed_ = true;
    if (LocalAdNetwork* n = LocalAds::Get().showing()) n->VideoClosed(completed);
  }
}

}  // namespace grumo
