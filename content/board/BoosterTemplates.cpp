/*
 * Registers the three start-up boosters as bare objects that carry a single booster component,
 * with no sprite or clips. RegisterStartUpBoosterTemplates supplies the builders and
 * StartUpBoosterTemplatePaths the matching paths, which the board's own list takes in.
 */
#include "content/board/BoosterTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/board/SUBooster.h"

namespace content {
namespace {

constexpr const char* kPrefix = "Board/";

// The booster type is a template argument, so each registration needs its own lambda naming the
// type and the object name together.
template <class T>
eng::GameObject* BuildBooster(eng::World& world, const char* name) {
  eng::GameObject* go = world.CreateObject(name);
  go->AddComponent<T>();
  return go;
}

}  // namespace

const std::vector<std::string>& StartUpBoosterTemplatePaths() {
  // These names must match the registrations below exactly, since the board loads templates by
  // this list.
  static const std::vector<std::string> paths = {std::string(kPrefix) + "SUBoosterBombs",
                                                 std::string(kPrefix) + "SUBoosterRainbow",
                                                 std::string(kPrefix) + "SUBoosterLadybird"};
  return paths;
}

void RegisterStartUpBoosterTemplates(eng::World& world) {
  eng::Resources& res = world.resources();
  res.RegisterTemplate(std::string(kPrefix) + "SUBoosterBombs",
                       [](eng::World& w) { return BuildBooster<game::SUBoosterBombs>(w, "SUBoosterBombs"); });
  res.RegisterTemplate(std::string(kPrefix) + "SUBoosterRainbow",
                       [](eng::World& w) { return BuildBooster<game::SUBoosterRainbow>(w, "SUBoosterRainbow"); });
  res.RegisterTemplate(std::string(kPrefix) + "SUBoosterLadybird",
                       [](eng::World& w) { return BuildBooster<game::SUBoosterLadybird>(w, "SUBoosterLadybird"); });
}

}  // namespace content
