#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace eng {

// The runtime: owns every object, runs the frame in a fixed order and loads
// scenes. One engine is current at a time (tests make their own).
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull() { return current_; }

  // --- objects
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Marked now, removed after the current frame's callbacks (or after delay).
  void Destroy(GameObject* obj, float delay = 0);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* obj);
  // Destroys now (for loaders discarding a half-built tree and for shutdown).
  void DestroyImmediate(GameObject* obj);

  // Searches see active objects only.
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // A path "A/B/C" from a root, or a bare name anywhere.
  GameObject* Find(const std::string& pathOrName) const;
  // Like Find but sees inactive objects too (automation and tooling).
  GameObject* FindAny(const std::string& path) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (!o->destroying_ && (includeInactive || o->activeInHierarchy_))
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  Component* FindComponent(const TypeInfo& type, bool includeInactive = true) const;
  std::vector<GameObject*> Roots() const;
  std::vector<GameObject*> Objects() const;

  // --- frame
  void Tick(float dt);
  void AddSubsystem(Subsystem* s) { subsystems_.push_back(s); }
  void RemoveSubsystem(Subsystem* s);
  // A subsystem the engine owns, made on first use (physics, animation, ...).
  template <class T>
  T& EnsureSubsystem() {
    if (T* t = GetSubsystem<T>()) return *t;
    auto owned = std::make_unique<T>(*this);
    T* raw = owned.get();
    owned_.push_back(std::move(owned));
    subsystems_.push_back(raw);
    return *raw;
  }
  template <class T>
  T* GetSubsystem() const {
    for (Subsystem* s : subsystems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }
  RoutineScheduler& routines() { return routines_; }
  long long frame() const { return frame_; }

  // --- scenes
  using SceneBuilder = std::function<bool(Engine&, const std::string& name)>;
  void SetSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }
  // Checks a scene's content without leaving anything behind; "" when it can be
  // built. A scene that fails the check is never loaded: the current one stays.
  using SceneChecker = std::function<std::string(Engine&, const std::string& name)>;
  void SetSceneChecker(SceneChecker c) { sceneChecker_ = std::move(c); }
  // Told when a load was refused (the scene asked for and the problem), after the log line.
  using SceneLoadFailed = std::function<void(const std::string& name, const std::string& problem)>;
  void OnSceneLoadFailed(SceneLoadFailed f) { sceneLoadFailed_ = std::move(f); }
  void LoadScene(const std::string& name);  // at the end of this frame
  bool LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }

  // --- application notices (between frames)
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Commits and tears down every object (OnDestroy runs).
  void Shutdown();

  // --- used by GameObject
  void OnComponentActivated(Component* c);
  void OnObjectDeactivated(GameObject* go);
  void FinishBuild(GameObject* root);

 private:
  friend class GameObject;
  void FlushStarts();
  void RunFixedStep(float dt);
  void ProcessDestroys();
  void ProcessSceneLoad();
  void DestroyTree(GameObject* obj, std::vector<GameObject*>& doomed);
  void Delete(const std::vector<GameObject*>& doomed);
  void Awaken(GameObject* obj);

  static inline Engine* current_ = nullptr;
  Engine* previous_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> updateList_;  // started components, by (order, seq)
  std::vector<Handle<Component>> pendingStarts_;
  struct PendingDestroy {
    Handle<GameObject> obj;
    double at;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<Subsystem*> subsystems_;
  std::vector<std::unique_ptr<Subsystem>> owned_;
  RoutineScheduler routines_;

  SceneBuilder sceneBuilder_;
  SceneChecker sceneChecker_;
  SceneLoadFailed sceneLoadFailed_;
  std::string sceneName_;
  std::string pendingScene_;
  double fixedAccum_ = 0;
  long long frame_ = 0;
  long long seq_ = 0;
  bool quitRequested_ = false;
  bool shuttingDown_ = false;
};

// Free helpers in the style components are written in.
inline void Destroy(GameObject* o, float delay = 0) {
  if (o) Engine::current().Destroy(o, delay);
}

}  // namespace eng
