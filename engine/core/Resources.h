#pragma once

#include "engine/core/AsyncOperation.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class World;

struct TextAsset {
  std::string path;
  std::string text;
};
using TextRef = std::shared_ptr<const TextAsset>;

// A template is a builder registered under a resource path ("UI/UiBlind"); every
// instantiation calls it again, so each copy is a fresh build.
using TemplateBuilder = std::function<GameObject*(World&)>;
struct TemplateAsset {
  std::string path;
  TemplateBuilder build;
};
using TemplateRef = std::shared_ptr<const TemplateAsset>;

// Loading by resource path under the assets folder. Paths use '/', and the file
// extension may be left out ("ItemInfo/arms" finds ItemInfo/arms.json).
// A missing resource is a logged error and an empty handle.
class Resources {
 public:
  Resources(World& world, std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  // The file behind a resource path, if there is one.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;

  TextRef LoadText(std::string_view path);

  void RegisterTemplate(std::string path, TemplateBuilder build);
  bool HasTemplate(std::string_view path) const;
  TemplateRef LoadTemplate(std::string_view path);
  // Builds a copy of the template under parent (local transform kept); nullptr when missing.
  GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent = nullptr);
  GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

  // Cache for other kinds of assets (sprites, sounds, fonts): the loader runs on first use;
  // the entry lives while someone holds it or until UnloadUnused.
  template <class T, class Loader>
  std::shared_ptr<const T> Cached(const std::string& key, Loader&& load) {
    std::string k = std::string(typeid(T).name()) + "|" + key;
    if (auto it = cache_.find(k); it != cache_.end()) return std::static_pointer_cast<const T>(it->second);
    std::shared_ptr<const T> v = load();
    if (v) cache_[k] = v;
    return v;
  }

  // Releases every cached asset that nothing else holds; done at the end of the next frame.
  AsyncOperation UnloadUnused();
  size_t cachedCount() const { return cache_.size(); }

  // Called by the world at the end of a frame.
  void EndFrame();

 private:
  World& world_;
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<const void>, std::less<>> cache_;
  std::map<std::string, TemplateRef, std::less<>> templates_;
  std::vector<std::pair<int64_t, std::shared_ptr<AsyncState>>> unloads_;
};

}  // namespace eng
