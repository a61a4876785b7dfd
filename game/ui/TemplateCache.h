#pragma once

#include "engine/core/Resources.h"
#include "engine/core/World.h"

#include <string>
#include <utility>

namespace game {

// A template loaded on first use and kept; loaded again only for another world (each run of
// the tests has its own).
class TemplateCache {
 public:
  explicit TemplateCache(std::string path) : path_(std::move(path)) {}

  const eng::TemplateRef& Get(eng::World& world) {
    if (!template_ || world_ != &world) {
      template_ = world.resources().LoadTemplate(path_);
      world_ = &world;
    }
    return template_;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  eng::World* world_ = nullptr;
  eng::TemplateRef template_;
};

}  // namespace game
