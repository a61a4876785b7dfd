#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ui/Util.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace game {

// A template loaded on first use and kept; loaded again only for another world (each run of
// the tests has its own).
class TemplateCache {
 public:
  explicit TemplateCache(std::string path) : path_(std::move(path)) {}

  const eng::TemplateRef& Get(eng::World& world) {
    if (!template_ || worldId_ != world.id()) {
      template_ = world.resources().LoadTemplate(path_);
      worldId_ = world.id();
    }
    return template_;
  }
  const std::string& path() const { return path_; }

  // A copy under parent (local transform reset), as its component T; null, logged, when the
  // template is missing or has no T.
  template <class T>
  T* InstantiateAs(eng::World& world, eng::Transform* parent) {
    const eng::TemplateRef& tmpl = Get(world);
    if (!tmpl) return nullptr;
    eng::GameObject* go = Util::Instantiate(tmpl, parent);
    T* item = go ? go->GetComponent<T>() : nullptr;
    if (!item) {
      eng::LogError("Qel TemplateCache: the template \"{}\" has no {}", path_, typeid(T).name());
      if (go) world.DestroyImmediate(go);
    }
    return item;
  }

 private:
  std::string path_;
  uint64_t worldId_ = 0;  // not the address: a new world may reuse a dead one's
  eng::TemplateRef template_;
};

}  // namespace game
