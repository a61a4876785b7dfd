#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace game {

// The backdrop picture behind the board and the fight, chosen by the stage's level number.
// Hidden until the session shows it at the start of a level.
class GameField : public eng::Component {
 public:
  static constexpr const char* kAtlas = "Object/Background";
  static eng::Ref<GameField> ins;

  eng::Ref<eng::SpriteRenderer> sprBackground;

  void In_ShowA();
  void In_HideA();

  // The backdrop's sprite name for a level; levels before the first world and after the
  // last get the nearest world's picture.
  static std::string GetBackground(int level);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
