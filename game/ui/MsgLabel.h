#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class UILabel;
}

namespace game {

// A label showing a row of the translation table, read each time it is shown, so it follows
// the language and needs no table while its scene is built.
class MsgLabel : public eng::ClonableComponent<MsgLabel> {
 public:
  int textId = 0;
  eng::Ref<eng::UILabel> label;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace game
