#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Subsystem.h"
#include "game/services/AdNetwork.h"

namespace eng {
class Engine;
}

namespace grumo {

class LocalAds;

// A rewarded-video network of this build: a load answers after a short time
// (and fails while offline or when automation asked so), a show puts the
// game's own house video over everything (CAdVideoOverlay).
class LocalAdNetwork : public AdNetwork {
 public:
  LocalAdNetwork(LocalAds& owner, bool needsLoad) : owner_(owner), needsLoad_(needsLoad) {}

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& id, bool testMode) override;
  void LoadRewardedVideo(const std::string& unitId) override;
  bool IsLoaded() const override { return needsLoad_ ? loaded_ : initialized_; }
  void ShowRewardedVideo(std::function<void(AdShowResult)> onResult) override;
  int Attach(AdEvent event, Handler handler) override;
  void Detach(int id) override { handlers_.erase(id); }
  int AttachedCount() const override { return static_cast<int>(handlers_.size()); }

  bool testMode() const { return testMode_; }
  const std::string& lastUnitId() const { return unitId_; }
  // From the overlay: watched to the end / closed (watched or not).
  void VideoCompleted();
  void VideoClosed(bool watched);
  void Tick();

 private:
  void Fire(AdEvent event);

  LocalAds& owner_;
  bool needsLoad_;
  bool initialized_ = false, testMode_ = false;
  bool loaded_ = false;
  double loadAt_ = -1;
  std::string unitId_;
  std::function<void(AdShowResult)> onResult_;
  double failAt_ = -1;  // a refused show answers in the next frame
  std::map<int, std::pair<AdEvent, Handler>> handlers_;
  int nextId_ = 1;
};

// The two local networks and how automation says they answer next.
class LocalAds : public eng::Subsystem {
 public:
  explicit LocalAds(eng::Engine& engine);
  static LocalAds& Get();

  LocalAdNetwork& first() { return first_; }
  LocalAdNetwork& second() { return second_; }
  // -1 none asked; else the next answer.
  void SetNextLoad(bool ok) { nextLoad_ = ok ? 1 : 0; }
  void SetNextShow(AdShowResult r) { nextShow_ = static_cast<int>(r); }
  bool TakeLoadAnswer();
  int TakeShowAnswer();  // -1: the player decides
  // The overlay on show, and the network it answers to.
  bool Open(LocalAdNetwork& network, int answer);
  LocalAdNetwork* showing() const { return showing_; }
  void Closed() { showing_ = nullptr; }

  void Input() override;
  void Animate(float dt) override;

 private:
  eng::Engine& engine_;
  LocalAdNetwork first_{*this, true};
  LocalAdNetwork second_{*this, false};
  int nextLoad_ = -1, nextShow_ = -1;
  LocalAdNetwork* showing_ = nullptr;
};

}  // namespace grumo
