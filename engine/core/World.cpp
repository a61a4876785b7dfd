/*
 * Owns game objects and their components and drives them through the phases of a frame. Components
 * are entered in a registry and, once woken and enabled, in lists for start, update and late
 * update that Frame() walks by index. Whatever leaves one of those lists becomes a null hole, so
 * walks in progress keep their positions; the holes are closed at the end of the frame.
 * Destruction is delayed too: hooks run and handles expire first, while the memory waits in dead
 * lists until FreeDestroyed().
 */
#include "engine/core/World.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace eng {

namespace {
// Tags that keep the derived streams apart from each other.
constexpr uint64_t kCosmeticSalt = 0x636F736D65746963ull;  // "cosmetic"
// The low three bytes are zero, so level 5 mixes in as 0x6C6576656C000005, and distinct levels
// give distinct mix inputs.
constexpr uint64_t kLevelSalt = 0x6C6576656C000000ull;     // "level"
World* gCurrent = nullptr;
std::vector<World*> gLive;
uint64_t gLastId = 0;
}  // namespace

World::World(WorldOptions options)
    : id_(++gLastId),
      routines_(time_),
      runSeed_(options.seed),
      gameplayRandom_(options.seed),
      cosmeticRandom_(Random::MixSeed(options.seed, kCosmeticSalt)),
      resources_(*this, options.assetsRoot),
      scenes_(*this),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()) {
  SetDataDir(options.dataDir);
  // Statics are shared by the live worlds, so they are reset only when this is the first one; a
  // second world must not wipe what the first is using.
  if (gLive.empty()) StaticReset::RunAll();
  gLive.push_back(this);
  // Set before MakeFrameSystems() runs, so code called from there finds this world through
  // Current(). Until it returns, systems_ is null.
  gCurrent = this;
  systems_ = MakeFrameSystems(*this);
}

World::~World() {
  // Objects go while the frame systems still exist, since SetEnabledCalled() reports to them as
  // each component is disabled. The second FreeDestroyed() picks up what dropping the systems may
  // have retired.
  tearingDown_ = true;
  // Roots first, newest last; each takes its children along.
  std::vector<Ref<GameObject>> roots;
  for (auto& o : objects_)
    if (!o->transform_->parent_) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (GameObject* o = r.get()) DestroyNow(o);
  routines_.StopAll();
  FreeDestroyed();
  systems_.reset();
  FreeDestroyed();
  gLive.erase(std::remove(gLive.begin(), gLive.end(), this), gLive.end());
  if (gCurrent == this) gCurrent = gLive.empty() ? nullptr : gLive.back();
  if (gLive.empty()) StaticReset::RunAll();
}

void World::SeedGameplayForLevel(int level) {
  gameplayRandom_.Seed(Random::MixSeed(runSeed_, kLevelSalt ^ static_cast<uint32_t>(level)));
}

World* World::Current() { return gCurrent; }
void World::MakeCurrent() { gCurrent = this; }

void World::LogHookError(Component* c, const char* what, const char* message) {
  std::string where = c ? c->TypeName() + " on '" + (c->object_ ? c->object_->name() : std::string("?")) + "'"
                        : std::string("world");
  LogError("exception in {} of {}: {}", what, where, message);
}

// --- objects ---

GameObject* World::NewObject(std::string name, Transform* parent, bool active) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  o->self_ = std::prev(objects_.end());
  o->activeSelf_ = active;
  if (parent && !parent->gameObject().destroyed_) {
    o->scene_ = &parent->gameObject().scene();
    o->transform_->parent_ = parent;
    parent->children_.push_back(o->transform_.get());
  } else {
    o->scene_ = scenes_.sceneForNewObjects();
  }
  o->activeInHierarchy_ = !o->activeInHierarchy_;  // force the first computation
  o->RefreshActive();
  return o;
}

GameObject* World::CreateObject(std::string name, Transform* parent) { return NewObject(std::move(name), parent, true); }

void World::Register(Component* c) {
  c->registryIndex_ = registry_.size();
  registry_.push_back(c);
}

// Leaves a null instead of shifting, so other components' indices stay right. The slot must still
// hold c, so a second call does not count the hole twice.
void World::Unregister(Component* c) {
  if (c->registryIndex_ < registry_.size() && registry_[c->registryIndex_] == c) {
    registry_[c->registryIndex_] = nullptr;
    ++registryHoles_;
  }
}

// Packs the registry once a quarter of it is holes: with 100 slots, 24 holes are left alone and 25
// are closed. Creation order is kept.
void World::CompactRegistry() {
  if (registryHoles_ == 0 || registryHoles_ * 4 < registry_.size()) return;
  size_t j = 0;
  for (size_t i = 0; i < registry_.size(); ++i) {
    if (!registry_[i]) continue;
    registry_[j] = registry_[i];
    registry_[j]->registryIndex_ = j;
    ++j;
  }
  registry_.resize(j);
  registryHoles_ = 0;
}

// The start list takes a component only until it has started, so hiding and showing it again
// brings back its updates but no second Start.
void World::SetEnabledCalled(Component* c, bool on) {
  c->enabledCalled_ = on;
  if (on) {
    if (!c->started_) Enlist(kStartList, c);
    if (!c->noUpdate_) Enlist(kUpdateList, c);
    if (!c->noLateUpdate_) Enlist(kLateList, c);
  } else {
    for (int l = 0; l < kFrameLists; ++l) Delist(l, c);
  }
  if (systems_) systems_->EnabledChanged(*c, on);
}

// frameSlot_ doubles as the membership mark: anything but kNoSlot means c is already listed, so a
// repeat call cannot make it run twice a frame.
void World::Enlist(int list, Component* c) {
  if (c->frameSlot_[list] != Component::kNoSlot) return;
  c->frameSlot_[list] = frameLists_[list].size();
  frameLists_[list].push_back(c);
}

// The entry is nulled, not erased, because this may run from a hook while Frame() walks the same
// list.
void World::Delist(int list, Component* c) {
  size_t& slot = c->frameSlot_[list];
  if (slot == Component::kNoSlot) return;
  frameLists_[list][slot] = nullptr;
  slot = Component::kNoSlot;
  ++frameHoles_[list];
}

// Writes land at or behind the element being read, so the list can be packed in place. From [A,
// null, B] it makes [A, B], with B's slot going from 2 to 1.
void World::CompactFrameLists() {
  for (int l = 0; l < kFrameLists; ++l) {
    auto& v = frameLists_[l];
    if (frameHoles_[l] == 0) continue;
    size_t j = 0;
    for (Component* c : v) {
      if (!c) continue;
      c->frameSlot_[l] = j;
      v[j++] = c;
    }
    v.resize(j);
    frameHoles_[l] = 0;
  }
}

// Awake runs once in a component's life, OnEnable each time it becomes enabled. While an AwakeHold
// lives, c is just queued as a Ref, so it may be destroyed before its turn.
void World::AwakeAndEnable(Component* c) {
  if (c->destroyed_) return;
  if (awakeHolds_ > 0) {
    heldAwake_.emplace_back(c);
    return;
  }
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded(c, "Awake", [&] { c->Awake(); });
  }
  // Awake may have hidden the object or disabled the component.
  if (c->destroyed_ || !c->enabled_ || c->enabledCalled_ || !c->object_->activeInHierarchy()) return;
  // Marked before OnEnable runs: if that hook hides the object, Deactivate() finds the mark and
  // calls OnDisable.
  SetEnabledCalled(c, true);
  Guarded(c, "OnEnable", [&] { c->OnEnable(); });
}

void World::ReleaseAwakeHold() {
  // Inner holds only count down. Components whose object is hidden by now are dropped from the
  // queue, and Activate() wakes them when the object is shown.
  if (--awakeHolds_ > 0) return;
  // Index loop: an Awake may add components (they wake at once: the hold is over).
  auto held = std::move(heldAwake_);
  heldAwake_.clear();
  for (auto& r : held)
    if (Component* c = r.get(); c && c->object_->activeInHierarchy()) AwakeAndEnable(c);
}

void World::Activate(GameObject& o) {
  if (o.destroyed_ || !o.activeInHierarchy()) return;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    AwakeAndEnable(o.components_[i].get());
    if (!o.activeInHierarchy()) return;  // a hook hid it again
  }
  // A snapshot of Refs, since hooks may reparent or destroy children during the walk. Children
  // that are themselves switched off stay hidden and are left out.
  std::vector<Ref<GameObject>> children;
  for (Transform* t : o.transform_->children_)
    if (t->gameObject().activeSelf_) children.emplace_back(&t->gameObject());
  for (auto& c : children)
    if (GameObject* g = c.get()) Activate(*g);
}

void World::Deactivate(GameObject& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->enabledCalled_) {
      SetEnabledCalled(c, false);
      Guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
    c->StopAllRoutines();
  }
  std::vector<Ref<GameObject>> children;
  for (Transform* t : o.transform_->children_)
    if (t->gameObject().activeSelf_) children.emplace_back(&t->gameObject());
  for (auto& c : children)
    if (GameObject* g = c.get()) Deactivate(*g);
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyed_ || object->destroyPending_) return;
  object->destroyPending_ = true;
  pendingObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_ || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingComponents_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(object);
}

void World::DestroyImmediate(Component* component) {
  if (component) DestroyNow(component);
}

// destroyed_ is set before the hooks, so a hook that destroys c again returns at once. OnDestroy
// is skipped when Awake never ran. The memory moves to deadComponents_ because callers up the
// stack may still be using it.
void World::DestroyNow(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  if (c->enabledCalled_) {
    SetEnabledCalled(c, false);
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
  }
  c->StopAllRoutines();
  if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
  Unregister(c);
  c->ExpireHandles();
  GameObject& o = *c->object_;
  auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](const auto& p) { return p.get() == c; });
  if (it != o.components_.end()) {
    deadComponents_.push_back(std::move(*it));
    o.components_.erase(it);
  }
}

void World::FreeDestroyed() {
  // Components go before objects so their destructors still see them.
  while (!deadComponents_.empty() || !deadObjects_.empty()) {
    // The lists are moved out before they are cleared, so a destructor that retires more adds to
    // the empty members, and the outer loop comes round again for those.
    auto comps = std::move(deadComponents_);
    deadComponents_.clear();
    comps.clear();
    auto objs = std::move(deadObjects_);
    deadObjects_.clear();
    objs.clear();
  }
}

namespace {
// Parents come before their children: a root with children A and B, and A1 under A, gives root, A,
// A1, B.
void CollectPreOrder(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* t : o.transform().children()) CollectPreOrder(t->gameObject(), out);
}
}  // namespace

// All objects of the subtree are marked before the first hook, so a hook that destroys one of them
// again returns at once, and NewObject() will not attach new children to them.
void World::DestroyNow(GameObject* root) {
  if (root->destroyed_) return;
  std::vector<GameObject*> all;
  CollectPreOrder(*root, all);
  for (GameObject* o : all) o->destroyed_ = true;
  // Disable first (the hide handler runs before destroy), then destroy, parents first.
  for (GameObject* o : all)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->enabledCalled_) {
        SetEnabledCalled(c, false);
        Guarded(c, "OnDisable", [&] { c->OnDisable(); });
      }
    }
  for (GameObject* o : all)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->StopAllRoutines();
      c->destroyed_ = true;
      if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
      c->StopAllRoutines();  // OnDestroy may not start new ones, but be sure
    }
  if (Transform* p = root->transform_->parent_) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), root->transform_.get()), sib.end());
    root->transform_->parent_ = nullptr;
  }
  // Children were collected after their parents; retire them in reverse. Their memory
  // is freed at the end of the frame, as a walk of this frame may still hold them.
  for (size_t i = all.size(); i-- > 0;) {
    GameObject* o = all[i];
    for (auto& c : o->components_) {
      Unregister(c.get());
      c->ExpireHandles();
      deadComponents_.push_back(std::move(c));
    }
    o->components_.clear();
    o->transform_->children_.clear();
    o->transform_->ExpireHandles();
    o->ExpireHandles();
    // The owner is moved out of its list node before the node is erased, so o and its self_ stay
    // readable on the next line.
    deadObjects_.push_back(std::move(*o->self_));
    objects_.erase(o->self_);
  }
}

void World::ProcessDestroys() {
  // Destroys asked for during this step wait for the next frame's end.
  auto comps = std::move(pendingComponents_);
  pendingComponents_.clear();
  for (auto& r : comps)
    if (Component* c = r.get()) DestroyNow(c);
  // Taken after the components are done, so objects that their hooks asked to destroy are still
  // handled in this pass.
  auto objs = std::move(pendingObjects_);
  pendingObjects_.clear();
  for (auto& r : objs)
    if (GameObject* o = r.get()) DestroyNow(o);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform_->parent_) {
    LogWarn("DontDestroyOnLoad only works for root objects ('{}')", object->name());
    return;
  }
  object->SetSceneRecursive(scenes_.persistentScene());
}

GameObject* World::Find(std::string_view nameOrPath) const {
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  std::string_view first = nameOrPath;
  std::string_view rest;
  if (isPath) {
    // "/Root/Child" and "Root/Child" both split into first "Root" and rest "Child"; a leading
    // slash with a single name leaves rest empty.
    size_t start = nameOrPath.front() == '/' ? 1 : 0;
    size_t slash = nameOrPath.find('/', start);
    first = nameOrPath.substr(start, slash - start);
    rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
  }
  // Scans in creation order, so the oldest match wins. If the rest of a path leads to no active
  // object, the next root of that name is tried.
  for (const auto& up : objects_) {
    GameObject* o = up.get();
    if (o->destroyed_ || !o->scene_ || !o->scene_->isLoaded) continue;
    if (isPath) {
      if (o->transform_->parent_ || o->name_ != first) continue;
      Transform* t = o->transform_->Find(rest);
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    } else if (o->name_ == first && o->activeInHierarchy()) {
      return o;
    }
  }
  return nullptr;
}

// Copies one object and recurses into its children, noting each original and its copy in map and
// each new component in made. Copies are registered but not woken, which Instantiate() does later.
GameObject* World::CloneTree(const GameObject& src, Transform* parent, std::vector<std::pair<Object*, Object*>>& map,
                             std::vector<Component*>& made) {
  GameObject* o = NewObject(src.name_, parent, src.activeSelf_);
  o->tag_ = src.tag_;
  o->layer_ = src.layer_;
  o->transform_->localPosition_ = src.transform_->localPosition_;
  o->transform_->localRotation_ = src.transform_->localRotation_;
  o->transform_->localScale_ = src.transform_->localScale_;
  map.emplace_back(const_cast<GameObject*>(&src), o);
  map.emplace_back(const_cast<Transform*>(src.transform_.get()), o->transform_.get());
  for (const auto& c : src.components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> copy = c->Clone();
    if (!copy) {
      LogWarn("clone of '{}' leaves out {} (it has no Clone)", src.name_, c->TypeName());
      continue;
    }
    Component* raw = copy.get();
    raw->object_ = o;
    o->components_.push_back(std::move(copy));
    Register(raw);
    made.push_back(raw);
    map.emplace_back(c.get(), raw);
  }
  for (Transform* t : src.transform_->children_) CloneTree(t->gameObject(), o->transform_.get(), map, made);
  return o;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
  if (original.destroyed_) {
    LogError("Instantiate of destroyed object '{}'", original.name_);
    return nullptr;
  }
  std::vector<std::pair<Object*, Object*>> map;
  std::vector<Component*> made;
  // The copy stays hidden until every part is in place, then wakes like a new object.
  GameObject* root = CloneTree(original, parent, map, made);
  const bool wantActive = root->activeSelf_;
  root->activeSelf_ = false;
  root->RefreshActive();
  root->name_ += "(Clone)";
  // With a child B in the copied tree, looking up B gives its copy; looking up an object outside
  // the tree gives that same object.
  auto lookup = [&map](Object* from) -> Object* {
    for (auto& [a, b] : map)
      if (a == from) return b;
    return from;
  };
  for (Component* c : made) Guarded(c, "RemapClone", [&] { c->RemapClone(lookup); });
  root->SetActive(wantActive);
  return root;
}

GameObject* World::Instantiate(const TemplateRef& tmpl, Transform* parent) {
  return resources_.Instantiate(tmpl, parent);
}

// --- messages ---

int World::SendMessage(GameObject& object, const std::string& name, const std::any& arg, bool required) {
  int count = 0;
  Ref<GameObject> keep(&object);
  for (size_t i = 0; keep && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroyed_) continue;
    if (c->HandlesMessage(name)) ++count;
    c->Deliver(name, arg);
  }
  if (count == 0 && required) LogError("message '{}' has no receiver on '{}'", name, object.name_);
  return count;
}

// Each send passes required as false, so a missing receiver is reported once for the whole
// subtree, not once per object.
int World::BroadcastMessage(GameObject& object, const std::string& name, const std::any& arg, bool required) {
  std::vector<Ref<GameObject>> targets;
  object.Visit(false, [&](const GameObject& o) {
    targets.emplace_back(const_cast<GameObject*>(&o));
    return true;
  });
  int count = 0;
  for (auto& t : targets)
    if (GameObject* o = t.get()) count += SendMessage(*o, name, arg, false);
  if (count == 0 && required) LogError("message '{}' has no receiver under '{}'", name, object.name_);
  return count;
}

// --- routines, time, frame ---

RoutineHandle World::StartRoutine(Routine r, std::string name) { return routines_.Start(std::move(r), nullptr, std::move(name)); }

void World::SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }

int World::AddHook(FramePhase phase, Hook hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void World::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const HookEntry& h) { return h.id == id; }),
               hooks_.end());
}

void World::RunHooks(FramePhase phase) {
  // Copy: a hook may add or remove hooks.
  std::vector<HookEntry> now;
  for (auto& h : hooks_)
    if (h.phase == phase) now.push_back(h);
  for (auto& h : now) Guarded(nullptr, "frame hook", [&] { h.hook(*this); });
}

// With a delta of 0.02 and a scale of 0.5, time moves by 0.01 and unscaledTime by 0.02. A negative
// delta counts as 0.
void World::Frame(float unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaledDelta;
  time_.deltaTime = unscaledDelta * time_.timeScale;
  time_.unscaledTime += unscaledDelta;
  time_.time += time_.deltaTime;

  time_.phase = FramePhase::Input;
  input_.BeginFrame();
  Guarded(nullptr, "widget events", [&] { systems_->AfterInput(); });
  RunHooks(FramePhase::Input);
  scenes_.Tick();

  time_.phase = FramePhase::Update;
  // Index walks up to the sizes at the start: what joins during a pass waits a frame, and
  // what leaves is emptied in place.
  {
    auto& starts = frameLists_[kStartList];
    for (size_t i = 0, n = starts.size(); i < n; ++i) {
      Component* c = starts[i];
      if (!c) continue;
      // Leaves the list before Start runs, and started_ is set first as well, so an exception in
      // Start does not lead to a second try.
      Delist(kStartList, c);
      if (c->started_) continue;
      c->started_ = true;
      Guarded(c, "Start", [&] { c->Start(); });
    }
  }
  RunFrameList(kUpdateList);

  time_.phase = FramePhase::Routines;
  routines_.RunFramePass();

  time_.phase = FramePhase::LateUpdate;
  RunFrameList(kLateList);

  time_.phase = FramePhase::Animate;
  Guarded(nullptr, "animate step", [&] { systems_->Animate(); });
  RunHooks(FramePhase::Animate);
  time_.phase = FramePhase::Render;
  Guarded(nullptr, "render step", [&] { systems_->Render(); });
  RunHooks(FramePhase::Render);

  time_.phase = FramePhase::EndOfFrame;
  routines_.RunEndOfFramePass();

  time_.phase = FramePhase::Destroy;
  ProcessDestroys();
  FreeDestroyed();
  resources_.EndFrame();
  // Compaction moves slots, so it comes after the walks of this frame and after the destroys that
  // make new holes.
  CompactRegistry();
  CompactFrameLists();
  time_.phase = FramePhase::Idle;
}

void World::RunFrameList(int list) {
  auto& v = frameLists_[list];
  const bool update = list == kUpdateList;
  for (size_t i = 0, n = v.size(); i < n; ++i) {
    Component* c = v[i];
    // A component enabled during the start pass may already be in this list without having
    // started; it is passed over until its Start has run.
    if (!c || !c->started_) continue;
    if (update)
      Guarded(c, "Update", [&] { c->Update(); });
    else
      Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    // Checked after the call, which may set the flag. c is readable even if it destroyed itself,
    // as DestroyNow() keeps its memory.
    if (update ? c->noUpdate_ : c->noLateUpdate_) Delist(list, c);
  }
}

void World::NotifyApplicationPause(bool paused) {
  for (size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c && !c->destroyed_ && c->awoken_ && c->gameObject().activeInHierarchy())
      Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

// Unlike the pause notice this reaches hidden objects as well. Saving comes last, so settings
// changed by the hooks are written too.
void World::NotifyApplicationQuit() {
  for (size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c && !c->destroyed_ && c->awoken_) Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  }
  settings_.Save();
}

void World::SetDataDir(const std::filesystem::path& dir) {
  app_.dataDir = dir;
  settings_.SetFile(dir.empty() ? std::filesystem::path() : dir / kSettingsFileName);
}

void World::SetClock(std::shared_ptr<WallClock> clock) {
  // A null clock is ignored, which with the constructor's default keeps clock_ non-null for
  // clock() to dereference.
  if (clock) clock_ = std::move(clock);
}

}  // namespace eng
