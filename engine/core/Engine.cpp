/*
 * Owns the game objects, delivers their lifecycle callbacks and runs the frame. An object is
 * created, hidden from searches while it is marked as building, made live by FinishBuild and
 * finally removed, usually through a queue emptied late in the frame. Activation queues Start, and
 * FlushStarts delivers it and enters the component in the sorted update list. Callbacks can
 * create, disable or destroy things at nearly every step, so flags are set before calls, state is
 * tested again after them, and queues are taken out in batches.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Lower order goes first and the sequence number breaks ties: order 0 with number 9 precedes order
// 5 with number 2, but at equal order number 2 comes first.
bool UpdateOrderLess(int oa, int ob, long long sa, long long sb) { return oa != ob ? oa < ob : sa < sb; }
}  // namespace

// Engines nest: the newest is current and its destructor restores the one before, so they must be
// destroyed in reverse order. Time is global and starts again from zero here.
Engine::Engine() : previous_(current_) {
  current_ = this;
  Time::deltaTime = 0;
  Time::time = 0;
  Time::frameCount = 0;
  Time::inFixedStep = false;
}

Engine::~Engine() {
  // Subsystems owned elsewhere may already be gone; only owned ones see the
  // shutdown. Owners of outside subsystems call Shutdown first.
  subsystems_.clear();
  for (auto& s : owned_) subsystems_.push_back(s.get());
  Shutdown();
  // The raw pointers are dropped before their owners, so the list does not lead to a destroyed
  // subsystem.
  subsystems_.clear();
  while (!owned_.empty()) owned_.pop_back();  // newest first
  current_ = previous_;
}

Engine& Engine::current() { return *current_; }

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  raw->seq_ = ++seq_;
  objects_.push_back(std::move(obj));
  if (parent) {
    // A child takes its parent's state. Under a half-built parent it therefore stays hidden too,
    // until FinishBuild walks the whole tree.
    raw->transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&raw->transform_);
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    raw->building_ = parent->building_;
    raw->persistent_ = parent->persistent_;
  }
  return raw;
}

void Engine::Destroy(GameObject* obj, float delay) {
  if (!obj) return;
  // The object stays usable until the queue is processed. With time 10 and delay 2 it goes in the
  // first frame whose time reaches 12; a negative delay counts as zero.
  destroyQueue_.push_back({Handle<GameObject>(obj), Time::time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component* c) {
  if (c) componentDestroyQueue_.push_back(Handle<Component>(c));
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // A scene change tests only roots for persistence, so a child has to leave its parent or it
  // would be removed along with it.
  if (obj->transform_.parent()) obj->transform_.SetParent(nullptr, true);
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->persistent_ = true;
    for (Transform* c : o->transform_.children()) stack.push_back(c->gameObject());
  }
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->building_ && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->building_ && o->tag == tag) out.push_back(o.get());
  return out;
}

GameObject* Engine::FindAny(const std::string& path) const {
  // For "Canvas/Gauge" the head is "Canvas" and the rest is searched below that root. If it is not
  // there, the next root of the same name is tried. Inactive objects are found as well.
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& o : objects_) {
    if (o->building_ || o->transform_.parent() || o->name != head) continue;
    if (slash == std::string::npos) return o.get();
    if (Transform* t = o->transform_.Find(std::string_view(path).substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

GameObject* Engine::Find(const std::string& pathOrName) const {
  // A path starts at a root, while a plain name matches an active object at any depth. If the
  // first object found by path is inactive, the answer is null.
  if (pathOrName.find('/') != std::string::npos) {
    GameObject* g = FindAny(pathOrName);
    return g && g->activeInHierarchy_ ? g : nullptr;
  }
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->building_ && o->name == pathOrName) return o.get();
  return nullptr;
}

Component* Engine::FindComponent(const TypeInfo& type, bool includeInactive) const {
  for (auto& o : objects_) {
    if (o->building_ || o->destroying_ || (!includeInactive && !o->activeInHierarchy_)) continue;
    if (Component* c = o->GetComponent(type)) return c;
  }
  return nullptr;
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform_.parent() && !o->building_) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Engine::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->building_) out.push_back(o.get());
  return out;
}

void Engine::RemoveSubsystem(Subsystem* s) {
  subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), s), subsystems_.end());
}

// --- lifecycle ---------------------------------------------------------------

void Engine::OnComponentActivated(Component* c) {
  if (!c->awoken_) {
    // Set before the call, so an activation triggered from inside Awake does not run it again.
    c->awoken_ = true;
    c->Awake();
  }
  // Awake may have disabled the component or deactivated its object, so the state is read afresh
  // here and again before Start is queued.
  if (c->owner_->activeInHierarchy_ && c->enabled_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  if (!c->started_ && !c->startQueued_ && c->enabled_ && c->owner_->activeInHierarchy_) {
    c->startQueued_ = true;
    pendingStarts_.push_back(Handle<Component>(c));
  }
}

void Engine::OnObjectDeactivated(GameObject* go) {
  // Routines stop even on disabled components, but OnDisable goes only to those that had OnEnable.
  // The started flag stays set, so reactivation brings OnEnable without a second Start.
  for (auto& c : go->components_) {
    routines_.StopAll(c.get());
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void Engine::Awaken(GameObject* obj) {
  if (!obj->activeInHierarchy_) return;
  // Components may add or remove siblings in Awake; walk by index.
  for (size_t i = 0; i < obj->components_.size(); ++i) OnComponentActivated(obj->components_[i].get());
  // Copied after the components have woken, so children they created are included, and later
  // changes to the hierarchy do not disturb the loop.
  std::vector<Transform*> kids = obj->transform_.children();
  for (Transform* k : kids) Awaken(k->gameObject());
}

void Engine::FinishBuild(GameObject* root) {
  // The whole subtree is made visible before anything wakes, so Awake in one object can already
  // find every active object of the tree by search.
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->building_ = false;
    for (Transform* c : o->transform_.children()) stack.push_back(c->gameObject());
  }
  Awaken(root);
}

void Engine::FlushStarts() {
  // Start may activate further components, which queue up again; the loop runs until none are
  // left.
  while (!pendingStarts_.empty()) {
    std::vector<Handle<Component>> batch;
    batch.swap(pendingStarts_);
    std::vector<Component*> live;
    for (auto& h : batch)
      if (Component* c = h.get()) {
        // Cleared even when the component is not ready, so enabling it later can queue it again.
        c->startQueued_ = false;
        if (!c->started_ && c->isActiveAndEnabled()) live.push_back(c);
      }
    std::stable_sort(live.begin(), live.end(), [](const Component* a, const Component* b) {
      return UpdateOrderLess(a->Type().Order(), b->Type().Order(), a->owner_->seq_, b->owner_->seq_);
    });
    for (Component* c : live) {
      // An earlier Start in this batch may have disabled this component or deactivated its object.
      // It is then skipped and waits for its next activation.
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      int order = c->Type().Order();
      // Finds the place after all entries that sort before or equal to this one. In a list with
      // orders 0, 0, 10, a newer component of order 0 goes in at index 2.
      auto pos =
          std::upper_bound(updateList_.begin(), updateList_.end(), c, [&](const Component* a, const Component* b) {
            return UpdateOrderLess(order, b->Type().Order(), a->seq_, b->seq_);
          });
      updateList_.insert(pos, c);
      c->inUpdateList_ = true;
      c->Start();
    }
  }
}

// --- frame -------------------------------------------------------------------

// Subsystem lists are walked by index everywhere: a callback inside one hook
// may make the first use of another subsystem (EnsureSubsystem appends).

void Engine::RunFixedStep(float dt) {
  Time::inFixedStep = true;
  // Code that reads Time::deltaTime during the step gets the fixed length; Tick puts the frame's
  // value back afterwards.
  Time::deltaTime = dt;
  for (size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (c->isActiveAndEnabled()) c->FixedUpdate(dt);
  }
  // Physics follows every FixedUpdate, so it works with what they changed in this step, and
  // routines waiting for physics resume after it.
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->PhysicsStep(dt);
  routines_.RunPhysicsWaiters();
  Time::inFixedStep = false;
}

void Engine::Tick(float dt) {
  ++frame_;
  Time::frameCount = frame_;
  Time::time += dt;
  Time::deltaTime = dt;

  FlushStarts();
  // By index: a hook may create the first object that needs a new subsystem.
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Input();

  fixedAccum_ += dt;
  const double step = Time::fixedDeltaTime;
  // Time left over is carried to the next frame: with a step of 0.02 and a frame of 0.05, two
  // steps run and 0.01 remains. The small tolerance keeps rounding from holding back a step that
  // is due.
  while (fixedAccum_ + 1e-9 >= step) {
    fixedAccum_ -= step;
    RunFixedStep(static_cast<float>(step));
    // Components activated during a step get their Start now and take part in the next step of the
    // same frame.
    FlushStarts();
  }
  Time::deltaTime = dt;

  FlushStarts();
  for (size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (c->isActiveAndEnabled()) c->Update(dt);
  }
  routines_.RunDue(Time::time, frame_);
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Animate(dt);
  // Removal waits until updates, routines and animation are done, so they can still use an object
  // destroyed earlier in the frame. A scene change comes next, before rendering, so the new scene
  // is what gets drawn.
  ProcessDestroys();
  ProcessSceneLoad();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->EndOfFrame();
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->Render();
}

void Engine::DestroyTree(GameObject* obj, std::vector<GameObject*>& doomed) {
  // The flag keeps an object from being listed twice, for example when a parent and its child are
  // both due. It is also the mark by which Delete picks what to free.
  if (obj->destroying_) return;
  obj->destroying_ = true;
  doomed.push_back(obj);
  for (Transform* c : obj->transform_.children()) DestroyTree(c->gameObject(), doomed);
}

void Engine::Delete(const std::vector<GameObject*>& doomed) {
  // All callbacks run before anything is freed, so OnDisable and OnDestroy can still reach the
  // other doomed objects. Components that never woke get no OnDestroy.
  for (GameObject* o : doomed) {
    for (auto& c : o->components_) {
      routines_.StopAll(c.get());
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
    }
  }
  for (GameObject* o : doomed)
    for (auto& c : o->components_) {
      routines_.StopAll(c.get());  // OnDestroy of a neighbour may have started one
      c->inUpdateList_ = false;
    }
  // This has to precede the freeing of the objects, because the test reads each component's owner.
  std::erase_if(updateList_, [](Component* c) { return c->owner_->destroying_; });
  // Detaching first keeps a surviving parent from holding a pointer to a freed child.
  for (GameObject* o : doomed) o->transform_.Detach();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroying_; });
}

void Engine::DestroyImmediate(GameObject* obj) {
  if (!obj || obj->destroying_) return;
  // Nothing is queued here: the object and its subtree are gone on return, and pointers to them
  // are invalid.
  std::vector<GameObject*> doomed;
  DestroyTree(obj, doomed);
  Delete(doomed);
}

void Engine::ProcessDestroys() {
  // Removing single components first: their objects may still be live.
  while (!componentDestroyQueue_.empty()) {
    // Taken out of the queue first, because the callbacks below may add to it; the outer loop
    // handles the additions.
    auto batch = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c) continue;
      GameObject* o = c->owner_;
      routines_.StopAll(c);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      std::erase(updateList_, c);
      std::erase_if(o->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
  }
  // OnDestroy may destroy more; keep going until nothing is due.
  for (;;) {
    std::vector<GameObject*> doomed;
    // Kept in place: a frame with only later removals pending allocates nothing.
    size_t kept = 0;
    // Entries not yet due slide to the front. At time 4, entries due at 3, 9 and 5 leave 9 and 5
    // in the first two slots. Entries whose object is already gone are dropped.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
      GameObject* o = destroyQueue_[i].obj.get();
      if (!o) continue;
      if (destroyQueue_[i].at <= Time::time + 1e-9) DestroyTree(o, doomed);
      else destroyQueue_[kept++] = destroyQueue_[i];
    }
    destroyQueue_.resize(kept);
    if (doomed.empty()) break;
    Delete(doomed);
  }
}

// --- scenes ------------------------------------------------------------------

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::ProcessSceneLoad() {
  if (pendingScene_.empty()) return;
  // Emptied before loading, so a LoadScene call made while the new scene wakes is kept for a later
  // frame. Of several requests before this point, the last one wins.
  std::string name = std::exchange(pendingScene_, {});
  LoadSceneNow(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
  // The new scene is checked whole before the old one goes, so a broken file
  // leaves the player where they were instead of in front of nothing.
  if (sceneChecker_) {
    if (std::string problem = sceneChecker_(*this, name); !problem.empty()) {
      Log::Info("Scene '" + name + "' cannot be loaded: " + problem +
                (sceneName_.empty() ? std::string() : "; staying in '" + sceneName_ + "'"));
      if (sceneLoadFailed_) sceneLoadFailed_(name, problem);
      return false;
    }
  }
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->BeforeSceneChange();
  std::vector<GameObject*> doomed;
  for (GameObject* r : Roots())
    if (!r->persistent_) DestroyTree(r, doomed);
  Delete(doomed);
  // OnDestroy may have queued more removals; those already due are carried out before the new
  // scene is built.
  ProcessDestroys();
  // Set before the build, so the new scene's Awake already sees its own name.
  sceneName_ = name;
  if (!sceneBuilder_) {
    Log::Info("Scene '" + name + "' cannot be loaded: no scene builder");
    return false;
  }
  return sceneBuilder_(*this, name);
}

// Components answer first: what they write in answer to the notice (timer
// stamps, counters) must be in the commit the store makes for it.
void Engine::NotifyPause(bool paused) {
  // The update list holds components that have started, so others get no notice. Disabled ones do
  // get it, as only the object has to be active.
  for (size_t i = 0; i < updateList_.size(); ++i)
    if (updateList_[i]->owner_->activeInHierarchy_) updateList_[i]->OnApplicationPause(paused);
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->OnPause(paused);
}

void Engine::NotifyFocus(bool focused) {
  for (size_t i = 0; i < updateList_.size(); ++i)
    if (updateList_[i]->owner_->activeInHierarchy_) updateList_[i]->OnApplicationFocus(focused);
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->OnFocus(focused);
}

void Engine::Shutdown() {
  // An owner may call this before the destructor does; the second call then does nothing.
  if (shuttingDown_) return;
  shuttingDown_ = true;
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->OnQuit();
  std::vector<GameObject*> doomed;
  // Persistent objects are included here, unlike at a scene change.
  for (GameObject* r : Roots()) DestroyTree(r, doomed);
  for (auto& o : objects_)
    if (!o->destroying_) DestroyTree(o.get(), doomed);  // half-built leftovers
  Delete(doomed);
  routines_.StopEverything();
  pendingStarts_.clear();
  destroyQueue_.clear();
}

}  // namespace eng
