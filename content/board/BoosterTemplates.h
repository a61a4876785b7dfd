#pragma once

#include <string>
#include <vector>

namespace eng {
class World;
}

namespace content {

// The start-up booster objects "SUBoosterBombs", "SUBoosterRainbow" and "SUBoosterLadybird",
// under "Board/<name>" like the other board templates.
void RegisterStartUpBoosterTemplates(eng::World& world);
const std::vector<std::string>& StartUpBoosterTemplatePaths();

}  // namespace content
