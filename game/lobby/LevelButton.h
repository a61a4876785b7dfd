#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <string>
#include <vector>

namespace game {

// One level on the stage map: its number, the open or locked look, a mark once cleared
// and the looping highlight on the current level. A tap on the map sends it "OnClick".
class LevelButton : public eng::Component {
 public:
  static constexpr const char* kTag = "LevelButton";

  int levelA = 0;
  eng::Ref<eng::TextMesh> level_number;
  eng::Ref<eng::SpriteRenderer> background;
  std::string locked_sprite;
  std::vector<std::string> sprites;
  // Shown on a cleared level.
  eng::Ref<eng::GameObject> clearedMark;
  // The ring that shows with the highlight.
  eng::Ref<eng::GameObject> highlight;
  bool ready = false;
  eng::Ref<eng::Animation> anim;

  void Initialize();
  void PlayAnimation();
  bool IsLocked() const;
  void Lock();
  void Unlock();
  void OnClick();

  // Whether the level has a registered layout.
  static bool KnownLevel(int level);
  // The level of the last open stage.
  static int LastOpenLevel();

 protected:
  void Awake() override;
  void OnEnable() override;
};

// A map button that switches to another world.
class MoveStage : public eng::Component {
 public:
  int targetIndex = 0;
  void OnClick();

 protected:
  void Awake() override;
};

// A developer button that starts the current level straight on the board.
class StarLevelButton : public eng::Component {
 public:
  void OnClick();

 protected:
  void Awake() override;
};

// Marks a map object that stands for a locked part of the map; it holds nothing.
class LevelButtonLocker : public eng::Component {};

}  // namespace game
