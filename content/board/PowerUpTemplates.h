#pragma once

#include <string>
#include <vector>

namespace eng {
class World;
}

namespace content {

// The power-up pieces under "Board/<name>": "SimpleBomb", "CrossBomb" and "ColorBomb" in
// each colour, the bombs' hero variants, "UltraColorBomb", the "Lightning" and the mix
// effects.
void RegisterPowerUpTemplates(eng::World& world);
const std::vector<std::string>& PowerUpTemplatePaths();

}  // namespace content
