/*
 * Scenes are built by running a registered builder against the world, at once through LoadScene or
 * some frames later through the queue that Tick works off, which ends in LoadScene too. While a
 * builder runs, building_ points at its scene, so new root objects join that one instead of
 * active_. Unloading clears isLoaded and keeps the record, so Scene pointers stay valid as long as
 * the manager lives, and lookups have to test the flag.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace eng {

std::vector<GameObject*> Scene::GetRootGameObjects(const World& world) const {
  std::vector<GameObject*> out;
  for (const auto& o : world.objects_)
    if (&o->scene() == this && !o->transform().parent()) out.push_back(o.get());
  return out;
}

SceneManager::SceneManager(World& world) : world_(world) {
  // Made before any load, so root objects created without a scene of their own already have an
  // active scene to join.
  active_ = NewScene("Untitled");
  persistent_ = NewScene("DontDestroyOnLoad");
  persistent_->persistent = true;
}

Scene* SceneManager::NewScene(std::string name) {
  auto s = std::make_unique<Scene>();
  s->name = std::move(name);
  s->handle = nextHandle_++;
  s->isLoaded = true;
  scenes_.push_back(std::move(s));
  return scenes_.back().get();
}

// Registering a name again replaces its builder; scenes already built from the old one are not
// touched.
void SceneManager::Register(std::string name, SceneBuilder build) { builders_[std::move(name)] = std::move(build); }

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::RegisteredNames() const {
  std::vector<std::string> names;
  for (const auto& entry : builders_) names.push_back(entry.first);
  return names;
}

void SceneManager::Build(Scene* scene, const SceneBuilder& build) {
  // Builders can nest when one loads another scene, so the outer scene is kept here and put back
  // afterwards.
  Scene* outer = building_;
  building_ = scene;
  {
    // The scene wakes once it stands whole.
    World::AwakeHold hold(world_);
    try {
      build(world_);
    } catch (const std::exception& e) {
      // A builder that throws leaves its scene loaded with whatever it had made so far, and
      // LoadScene still returns it.
      LogError("scene '{}' failed to build: {}", scene->name, e.what());
    }
    // Put back before the hold ends with the block, so objects made as the hold is released no
    // longer count as part of this build.
    building_ = outer;
  }
}

void SceneManager::UnloadAllButPersistent() {
  // While this is set, UnloadScene may leave active_ null instead of making an "Untitled" scene
  // that the coming load would not want.
  replacing_ = true;
  for (Scene* s : loadedScenes()) UnloadScene(s);
  replacing_ = false;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    LogError("scene '{}' is not registered", name);
    return nullptr;
  }
  SceneBuilder build = it->second;  // a builder may register scenes
  if (mode == LoadSceneMode::Single) UnloadAllButPersistent();
  Scene* scene = NewScene(std::string(name));
  // Set before the build, so a builder that asks for the active scene already gets the new one. An
  // additive load takes over only when there is none.
  if (mode == LoadSceneMode::Single || !active_) active_ = scene;
  Build(scene, build);
  return scene;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    LogError("scene '{}' is not registered", name);
    return AsyncOperation();
  }
  auto st = std::make_shared<AsyncState>();
  pending_.push_back({std::string(name), mode, world_.time().frameCount + kBackgroundFrames, st});
  return AsyncOperation(st);
}

void SceneManager::Tick() {
  const int64_t f = world_.time().frameCount;
  // Index loop: a builder may start another load.
  for (size_t i = 0; i < pending_.size();) {
    PendingLoad& p = pending_[i];
    if (p.dueFrame > f) {
      int64_t total = kBackgroundFrames;
      // Progress climbs to 0.9 at most while waiting. Queued in frame 10, a load is due in frame
      // 13: frame 11 gives 0.3, frame 12 gives 0.6, and frame 13 builds it and sets 1.
      p.state->progress = 0.9f * static_cast<float>(total - (p.dueFrame - f)) / static_cast<float>(total);
      ++i;
      continue;
    }
    // Moved out and erased before the build, because a builder that queues a load can reallocate
    // pending_ and leave p dangling. The next entry slides into slot i, so i stays put.
    PendingLoad load = std::move(p);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    LoadScene(load.name, load.mode);
    load.state->progress = 1;
    load.state->done = true;
  }
}

bool SceneManager::UnloadScene(std::string_view name) {
  Scene* s = GetSceneByName(name);
  if (!s) {
    LogError("UnloadScene: scene '{}' is not loaded", name);
    return false;
  }
  return UnloadScene(s);
}

bool SceneManager::UnloadScene(Scene* scene) {
  if (!scene || !scene->isLoaded || scene->persistent) return false;
  for (GameObject* o : scene->GetRootGameObjects(world_)) world_.Destroy(o);
  scene->isLoaded = false;
  if (active_ == scene) {
    // The oldest scene still loaded takes over as the active one.
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s->isLoaded && !s->persistent) {
        active_ = s.get();
        break;
      }
    // Never leave new objects without a home (a single load brings its own).
    if (!active_ && !replacing_) active_ = NewScene("Untitled");
  }
  return true;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded || scene->persistent) return false;
  active_ = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  // The newest loaded one when a name is loaded twice.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if ((*it)->isLoaded && !(*it)->persistent && (*it)->name == name) return it->get();
  return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->isLoaded && !s->persistent) out.push_back(s.get());
  return out;
}

}  // namespace eng
