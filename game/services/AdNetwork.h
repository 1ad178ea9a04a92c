#pragma once
#include <functional>
#include <string>

namespace grumo {

// Events of a rewarded-video object, in the order a show goes through them.
enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

// How a show ended, for networks that answer a show with one callback.
enum class AdShowResult { Failed, Skipped, Finished };

// One ad network as the game uses it, shaped like a phone SDK's rewarded
// video: initialise with the id the network issued, load for a unit id, show,
// and hear the events (or the one show result). A real SDK replaces the
// local one behind these calls without touching the managers.
class AdNetwork {
 public:
  using Handler = std::function<void()>;
  virtual ~AdNetwork() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& id, bool testMode) = 0;

  virtual void LoadRewardedVideo(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  // `onResult` (may be empty) hears how the show ended; the events fire as well.
  virtual void ShowRewardedVideo(std::function<void(AdShowResult)> onResult) = 0;

  // Handlers of the shared rewarded-video object; Attach returns the id to detach with.
  virtual int Attach(AdEvent event, Handler handler) = 0;
  virtual void Detach(int id) = 0;
  virtual int AttachedCount() const = 0;

  // The two networks of this run (local ones unless a test or port sets others).
  static AdNetwork& First();
  static AdNetwork& Second();
  static void Override(AdNetwork* first, AdNetwork* second) {
    first_ = first;
    second_ = second;
  }

 private:
  static inline AdNetwork* first_ = nullptr;
  static inline AdNetwork* second_ = nullptr;
};

}  // namespace grumo
