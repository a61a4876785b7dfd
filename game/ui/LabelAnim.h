#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace game {

// The floating "+N" / "-N" label thrown by a LabelAnim: it copies the look of the label it
// belongs to, plays its clip and destroys itself; hidden, it goes at once.
class ViewAnimChangeValue : public eng::ClonableComponent<ViewAnimChangeValue> {
 public:
  eng::Ref<eng::UILabel> lbOriginal;
  eng::Ref<eng::UILabel> lbAnim;
  eng::Color colorPlus{0.35f, 0.95f, 0.45f, 1};
  eng::Color colorMinus{0.95f, 0.35f, 0.35f, 1};
  eng::Ref<eng::Animation> anim;

  void AnimPlus(const std::string& text) { Play(text, colorPlus); }
  void AnimMinus(const std::string& text) { Play(text, colorMinus); }

 protected:
  void OnDisable() override;

 private:
  void Play(const std::string& text, eng::Color color);
  eng::Routine WaitAndDestroy();
};

// A value label that throws a floating "+N" or "-N" when its value changes.
class LabelAnim : public eng::ClonableComponent<LabelAnim> {
 public:
  eng::Ref<eng::UILabel> lbOriginal;
  bool notAnimWhenFirstTime = true;
  eng::Vector3 intervalPos;
  bool ignoreAnim = true;
  int holdValue = 0;

  // The first value, and every value given without animation, only sets the text.
  void ChangeValue(int x, bool playAni);

  // The floating label made by the last animated change, if it still lives.
  eng::Ref<ViewAnimChangeValue> lastThrown;
};

}  // namespace game
