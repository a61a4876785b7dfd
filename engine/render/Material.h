#pragma once

#include "engine/render/DrawItem.h"

#include <memory>
#include <string>

namespace eng {

// What a renderer draws with. Shared between the renderers that use it, so a change of its
// render queue moves all of them: within a camera, a lower queue draws first whatever the
// items' sorting layers and orders are.
struct Material {
  std::string name;
  int renderQueue = kDefaultRenderQueue;
};

using MaterialHandle = std::shared_ptr<Material>;

}  // namespace eng
