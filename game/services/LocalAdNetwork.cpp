/*
 * Plays rewarded-video ads within the game itself. LoadRewardedVideo only notes a due time, and
 * Tick, run for both networks by LocalAds::Animate, later fires Loaded or FailedToLoad.
 * ShowRewardedVideo opens an overlay through LocalAds::Open; the show ends in VideoClosed, which
 * hands the result to the caller's callback. LocalAds holds what the two networks share: the one
 * video on show and the scripted answers.
 */
#include "game/services/LocalAdNetwork.h"

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemInfo.h"
#include "game/services/AdSettings.h"
#include "game/services/CAdVideoOverlay.h"

namespace grumo {

AdNetwork& AdNetwork::First() { return first_ ? *first_ : LocalAds::Get().first(); }
AdNetwork& AdNetwork::Second() { return second_ ? *second_ : LocalAds::Get().second(); }

LocalAds& LocalAds::Get() { return eng::Engine::current().EnsureSubsystem<LocalAds>(); }

LocalAds::LocalAds(eng::Engine& engine) : engine_(engine) {}

// Reading the answer uses it up: -1 and 1 both let the load succeed, 0 fails it, and the following
// load is back to -1.
bool LocalAds::TakeLoadAnswer() {
  bool ok = nextLoad_ != 0;
  nextLoad_ = -1;
  return ok;
}

int LocalAds::TakeShowAnswer() {
  int a = nextShow_;
  nextShow_ = -1;
  return a;
}

bool LocalAds::Open(LocalAdNetwork& network, int answer) {
  auto tpl = eng::Template::Load("templates/Services/AdVideoOverlay");
  eng::GameObject* overlay = tpl ? eng::Instantiate(tpl.get()) : nullptr;
  auto* video = overlay ? overlay->GetComponent<CAdVideoOverlay>() : nullptr;
  if (!video) return false;
  engine_.DontDestroyOnLoad(overlay);
  showing_ = &network;
  video->scriptedAnswer = answer;
  return true;
}

void LocalAds::Input() {
  // The video takes the back key while it shows: it closes (a skip before the end).
  if (!showing_ || !eng::Input::KeyDown(eng::Key::Back)) return;
  eng::GameObject* overlay = engine_.FindAny("AdVideoOverlay");
  auto* video = overlay ? overlay->GetComponent<CAdVideoOverlay>() : nullptr;
  if (!video) return;
  eng::Input::Take(eng::Key::Back);
  video->Close();
}

void LocalAds::Animate(float) {
  first_.Tick();
  second_.Tick();
}

void LocalAdNetwork::Initialize(const std::string& id, bool testMode) {
  initialized_ = !id.empty();
  testMode_ = testMode;
  eng::Log::Info("Ads: network initialised with " + (id.empty() ? std::string("no id") : id) +
                 (testMode ? " (test mode)" : ""));
}

int LocalAdNetwork::Attach(AdEvent event, Handler handler) {
  // Ids only go up, so a Detach with an old id cannot remove a later handler.
  handlers_[nextId_] = {event, std::move(handler)};
  return nextId_++;
}

void LocalAdNetwork::Fire(AdEvent event) {
  // Handlers are copied out before the first one runs, because a handler may Attach or Detach and
  // so change handlers_ during the loop.
  std::vector<Handler> due;
  for (auto& [id, h] : handlers_)
    if (h.first == event) due.push_back(h.second);
  for (auto& h : due) h();
}

void LocalAdNetwork::LoadRewardedVideo(const std::string& unitId) {
  unitId_ = unitId;
  loadAt_ = eng::Time::time + AdSettings::Get().loadSeconds;
}

void LocalAdNetwork::Tick() {
  if (failAt_ >= 0 && eng::Time::time + 1e-9 >= failAt_) {
    // Cleared before the callback, which may ask for another show and set failAt_ again.
    failAt_ = -1;
    if (auto cb = std::move(onResult_)) cb(AdShowResult::Failed);
  }
  if (loadAt_ < 0 || eng::Time::time + 1e-9 < loadAt_) return;
  loadAt_ = -1;
  // TakeLoadAnswer stands first so that short-circuiting cannot skip it: a scripted answer is
  // spent even when being offline fails the load anyway.
  bool ok = owner_.TakeLoadAnswer() && eng::SystemInfo::online() && initialized_ && !unitId_.empty();
  if (ok) loaded_ = true;
  Fire(ok ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void LocalAdNetwork::ShowRewardedVideo(std::function<void(AdShowResult)> onResult) {
  onResult_ = std::move(onResult);
  int answer = owner_.TakeShowAnswer();
  // Open stands last because it puts up the overlay, which must happen only when the other checks
  // have passed.
  bool refused = owner_.showing() || !IsLoaded() || !eng::SystemInfo::online() ||
                 answer == static_cast<int>(AdShowResult::Failed) || !owner_.Open(*this, answer);
  if (refused) {
    eng::Log::Info("Ads: the video could not be shown");
    // Already due, so the next Tick reports Failed; a refused caller is not called back from
    // inside its own call.
    failAt_ = eng::Time::time;
    return;
  }
  loaded_ = false;  // a loaded video shows once
  Fire(AdEvent::Opening);
  Fire(AdEvent::Started);
}

void LocalAdNetwork::VideoCompleted() { Fire(AdEvent::Rewarded); }

void LocalAdNetwork::VideoClosed(bool watched) {
  // Released before the handlers and the callback run, since ShowRewardedVideo refuses while a
  // video is showing and one of them may start the next.
  owner_.Closed();
  Fire(AdEvent::Closed);
  if (auto cb = std::move(onResult_)) cb(watched ? AdShowResult::Finished : AdShowResult::Skipped);
}

}  // namespace grumo
