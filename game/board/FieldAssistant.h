#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/session/Field.h"

#include <memory>

namespace game {

// The board builder of the level scene. Holds the field of the board in play.
class FieldAssistant : public eng::Component {
 public:
  static eng::Ref<FieldAssistant> main;
  std::unique_ptr<Field> field;

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main.Reset();
  }
};

}  // namespace game
