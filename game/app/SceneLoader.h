#pragma once

#include "engine/core/AsyncOperation.h"

#include <string>

namespace eng {
struct Scene;
}

namespace game {

// Which scene is current and which came before, and the two additive loads the lobby uses.
class SceneLoader {
 public:
  static std::string preScene;
  static std::string curScene;

  static void ChangedScene(const std::string& next);
  // Records the names, shows an app-open advertisement when one is ready, and loads `to`
  // on top in the background.
  static eng::AsyncOperation LoadSceneAddtiveAsync(const std::string& from, const std::string& to);
  // Records the names and loads `to` on top at once.
  static eng::Scene* LoadSceneAddtive(const std::string& from, const std::string& to);
  // Both names empty, as at program start.
  static void Reset();
};

}  // namespace game
