#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace game {

// Developer tools for building and watching a level. No game code makes or calls them; the
// level scene places them with the developer overlay only.

// Mirrors the session's busy counters and the battle's state, shown on the overlay.
class DebugSessionViewer : public eng::Component {
 public:
  int animate = 0, matching = 0, gravity = 0;
  bool battleIsOver = false, targetRoutineIsOver = false;
  int liveCount = 0;
  float resources = 0;
  int battleAction = 0;
  bool battleRoutine = false;

  void DrawGui();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  int pickCell_[2] = {0, 0};  // the overlay's choice of a cell and a power-up for it
  int pickKind_ = 0;
};

// Mirrors the two input-block counters: popups animating and directors loading.
class DebugView : public eng::Component {
 public:
  int cntUiAnimation = 0;
  int cntLoading = 0;

 protected:
  void Update() override;
};

// Lists the heroes whose skill is ready, one per line.
class DebugWho : public eng::Component {
 public:
  void DrawGui();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Turns the chip on its own object into the named power-up of its colour when triggered.
class DebugPowerUp : public eng::Component {
 public:
  bool trigger = false;
  std::string toPowerUp;

 protected:
  void Update() override;
};

// The same, always into a ladybird.
class DebugPowerUpLadybird : public eng::Component {
 public:
  bool trigger = true;

 protected:
  void Update() override;
};

// Editor values only.
class DebugGame : public eng::Component {
 public:
  int sandglass = 0, sandglassTo = 0;
  bool applySandglass = false;
  float time = 0, timeTo = 0;
  bool applyTime = false;
  int turn = 0, turnTo = 0;
  bool applyTurn = false;
  int heart = 0, heartTo = 0;
  bool applyHeart = false;
};

// Copies its editor values into the statics when it wakes; nothing reads them.
class Cheat : public eng::Component {
 public:
  int _Gold = 0, _Cash = 0, _ClearStage = 0;
  static int Gold, Cash, ClearStage;

 protected:
  void Awake() override {
    Gold = _Gold;
    Cash = _Cash;
    ClearStage = _ClearStage;
  }
};

// Replaces the chip of a cell by a power-up, as a DebugPowerUp on that chip would.
bool MakeDebugPowerUp(int x, int y, const std::string& powerUp);

}  // namespace game
