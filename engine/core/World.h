#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/AppFacts.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

#include <any>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct WorldOptions {
  std::filesystem::path assetsRoot = MORVANE_ASSETS_DIR;
  uint64_t seed = 1;
  // Where settings (and the game's save) live; empty keeps settings in memory only.
  std::filesystem::path dataDir;
  // The wall clock; nullptr uses the system clock.
  std::shared_ptr<WallClock> clock;
};

// The settings file inside the data folder.
inline constexpr const char* kSettingsFileName = "settings.json";

// The running engine: objects, scenes, routines, time, random, input and resources.
// A host owns one and drives it with Frame(). Code that has no object at hand (the game's
// static singletons) reaches it through World::Current().
//
// Frame order: input -> update -> routines on frames, seconds and conditions -> late
// update -> animate hooks (tweens, clips) -> render hooks -> routines on end of frame ->
// deferred destroys.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game's statics use: the newest live one unless another was made current.
  static World* Current();
  void MakeCurrent();
  // Unique within the process, never reused: caches keyed by world use it, as a new world
  // may be made at a dead one's address.
  uint64_t id() const { return id_; }

  // --- objects ---
  // A new active object, a root of the scene being built or the active scene, or a child.
  GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
  // A deep copy of a live object ("(Clone)" is added to the root's name). Components are
  // copied through Component::Clone; handles inside the copy are remapped by RemapClone.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent = nullptr);
  // At the end of the frame. Destroying an object destroys its children.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  // Keeps a root object (and its children) when a scene is loaded alone.
  void DontDestroyOnLoad(GameObject* object);

  // An active object in the loaded scenes by name, or by a path from a root ("Root/Child").
  GameObject* Find(std::string_view nameOrPath) const;
  // Every live component of type T, in creation order; hidden objects only when asked.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : registry_)
      if (c && !c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy()))
        if (auto* t = ComponentCast<T>(c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : registry_)
      if (c && !c->destroyed_ && (includeInactive || c->gameObject().activeInHierarchy()))
        if (auto* t = ComponentCast<T>(c)) return t;
    return nullptr;
  }
  size_t objectCount() const { return objects_.size(); }

  // While one of these lives, Awake and OnEnable wait: they run when the outermost one
  // ends, in the order the components were added, for those then active. Scene and
  // template builds use it, so every object of a build exists (and a template has its
  // parent) before the first Awake, as when a scene or prefab loads.
  class AwakeHold {
   public:
    explicit AwakeHold(World& w) : world_(w) { ++world_.awakeHolds_; }
    ~AwakeHold() { world_.ReleaseAwakeHold(); }
    AwakeHold(const AwakeHold&) = delete;
    AwakeHold& operator=(const AwakeHold&) = delete;

   private:
    World& world_;
  };

  // --- messages ---
  // Calls every handler registered under the name on the object's components (in component
  // order). With required set and no receiver, logs an error. Returns how many components
  // received it.
  int SendMessage(GameObject& object, const std::string& name, const std::any& arg = {}, bool required = true);
  // The same for the object and its active descendants.
  int BroadcastMessage(GameObject& object, const std::string& name, const std::any& arg = {},
                       bool required = true);

  // --- routines ---
  // A routine owned by no component (stopped only by its handle or with the world).
  RoutineHandle StartRoutine(Routine r, std::string name = {});
  RoutineScheduler& routines() { return routines_; }
  std::string DescribeRoutines() const { return routines_.Describe(); }

  // --- time and frame loop ---
  const FrameTime& time() const { return time_; }
  void SetTimeScale(float scale);
  void Frame(float unscaledDelta);

  using Hook = std::function<void(World&)>;
  // Hooks run in registration order at their phase, after the world's own systems: Input
  // (after input state is updated), Animate (after tweens and clips) and Render. Returns an
  // id for RemoveHook.
  int AddHook(FramePhase phase, Hook hook);
  void RemoveHook(int id);

  // Widgets, tweens, clips, drawing and sound of this world; made with it.
  FrameSystems& systems() { return *systems_; }
  // Null only while the world is being torn down.
  FrameSystems* findSystems() const { return systems_.get(); }

  // --- services ---
  // Two streams so that sounds and effects never shift the board's rolls (replays stay
  // true). Gameplay starts from the run's seed; cosmetics from a mix of it.
  Random& gameplayRandom() { return gameplayRandom_; }
  Random& cosmeticRandom() { return cosmeticRandom_; }
  uint64_t runSeed() const { return runSeed_; }
  // Restarts the gameplay stream for a level: the same run seed and level always give
  // the same rolls, whatever was drawn before.
  void SeedGameplayForLevel(int level);
  Input& input() { return input_; }
  Resources& resources() { return resources_; }
  SceneManager& scenes() { return scenes_; }
  AppFacts& app() { return app_; }
  Settings& settings() { return settings_; }
  WallClock& clock() { return *clock_; }
  void SetClock(std::shared_ptr<WallClock> clock);
  // Moves the data folder (and the settings file in it); unsaved settings are dropped.
  void SetDataDir(const std::filesystem::path& dir);

  // --- app notifications ---
  void NotifyApplicationPause(bool paused);
  // Tells every component the app is quitting, then saves the settings.
  void NotifyApplicationQuit();

  // Runs f for a component hook; an exception is logged with where it came from.
  template <class F>
  void Guarded(Component* c, const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogHookError(c, what, e.what());
    } catch (...) {
      LogHookError(c, what, "unknown exception");
    }
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Transform;
  friend struct Scene;

  GameObject* NewObject(std::string name, Transform* parent, bool active);
  void Register(Component* c);
  void Unregister(Component* c);
  void Activate(GameObject& o);    // o became active in the hierarchy
  void Deactivate(GameObject& o);  // o became hidden in the hierarchy
  void AwakeAndEnable(Component* c);
  // Every change of "OnEnable ran" goes through here: it keeps the frame lists in step.
  void SetEnabledCalled(Component* c, bool on);
  void Enlist(int list, Component* c);
  void Delist(int list, Component* c);
  void RunFrameList(int list);
  void CompactFrameLists();
  void ReleaseAwakeHold();
  void DestroyNow(GameObject* o);
  void DestroyNow(Component* c);
  void ProcessDestroys();
  void FreeDestroyed();
  void CompactRegistry();
  void RunHooks(FramePhase phase);
  GameObject* CloneTree(const GameObject& src, Transform* parent, std::vector<std::pair<Object*, Object*>>& map,
                        std::vector<Component*>& made);
  void LogHookError(Component* c, const char* what, const char* message);

  uint64_t id_;
  FrameTime time_;
  RoutineScheduler routines_;
  uint64_t runSeed_;
  Random gameplayRandom_;
  Random cosmeticRandom_;
  Input input_;
  Resources resources_;
  SceneManager scenes_;
  AppFacts app_;
  Settings settings_;
  std::shared_ptr<WallClock> clock_;
  std::unique_ptr<FrameSystems> systems_;
  std::list<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<Component*> registry_;                // creation order, nullptr where removed
  size_t registryHoles_ = 0;
  // Destroyed, handles emptied, memory kept until no walk of the frame can reach it.
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  struct HookEntry {
    int id;
    FramePhase phase;
    Hook hook;
  };
  std::vector<HookEntry> hooks_;
  int nextHookId_ = 1;
  int awakeHolds_ = 0;
  std::vector<Ref<Component>> heldAwake_;
  // Components to start, to update and to late-update; nullptr where one left.
  static constexpr int kStartList = 0, kUpdateList = 1, kLateList = 2, kFrameLists = 3;
  std::vector<Component*> frameLists_[kFrameLists];
  size_t frameHoles_[kFrameLists] = {0, 0, 0};
  bool tearingDown_ = false;
};

}  // namespace eng
