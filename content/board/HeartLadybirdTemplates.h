#pragma once

#include <string>
#include <vector>

namespace eng {
class World;
}

namespace content {

// The rainbow heart and ladybird pieces under "Board/": "RainbowHeart" and "Ladybird" +
// each colour name, with their clips.
void RegisterHeartLadybirdTemplates(eng::World& world);
const std::vector<std::string>& HeartLadybirdTemplatePaths();

}  // namespace content
