#pragma once

#include "engine/core/AsyncOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class World;

struct Scene {
  std::string name;
  int handle = 0;
  bool isLoaded = false;
  bool persistent = false;  // the scene of objects kept across loads

  // Root objects of the scene, in creation order (hidden ones too).
  std::vector<GameObject*> GetRootGameObjects(const World& world) const;
};

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(World&)>;

// Scenes registered by name with a builder. Objects made while a builder runs belong to
// that scene; other new root objects go to the active scene.
class SceneManager {
 public:
  // Frames after LoadSceneAsync at which the scene is built and the operation done.
  static constexpr int kBackgroundFrames = 3;

  explicit SceneManager(World& world);

  void Register(std::string name, SceneBuilder build);
  bool IsRegistered(std::string_view name) const;
  // Every registered name, sorted.
  std::vector<std::string> RegisteredNames() const;

  // Builds the scene now. Single unloads every other scene first (their objects are
  // destroyed at the end of the frame; persistent objects stay). nullptr when unknown.
  Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Builds the scene a few frames later; an unknown name is logged and gives an empty
  // operation (already done).
  AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Unloads a loaded scene: it leaves the loaded list now; its objects are destroyed at the
  // end of the frame. False (logged) when no such scene is loaded.
  bool UnloadScene(std::string_view name);
  bool UnloadScene(Scene* scene);

  Scene* activeScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(std::string_view name) const;  // loaded scenes only
  std::vector<Scene*> loadedScenes() const;            // persistent scene excluded
  Scene* persistentScene() const { return persistent_; }
  // Where a new root object goes now.
  Scene* sceneForNewObjects() const { return building_ ? building_ : active_; }

  // Called by the world once a frame, after input.
  void Tick();

 private:
  Scene* NewScene(std::string name);
  void Build(Scene* scene, const SceneBuilder& build);
  void UnloadAllButPersistent();

  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    int64_t dueFrame;
    std::shared_ptr<AsyncState> state;
  };

  World& world_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // every scene ever made; unloaded ones stay as records
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<PendingLoad> pending_;
  int nextHandle_ = 1;
  bool replacing_ = false;
};

}  // namespace eng
