#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// What the lobby's placeholder screens share until their own screens replace them: open
// shows the object, close hides it, and each counts its openings for the flow tests.
class LobbyScreen : public eng::Component {
 public:
  int bringInCount = 0;
  int dissMissCount = 0;

  bool isOpen() const { return gameObject().activeSelf(); }
  void BringIn() {
    ++bringInCount;
    gameObject().SetActive(true);
  }
  void DissMiss() {
    ++dissMissCount;
    gameObject().SetActive(false);
  }
};

}  // namespace game
