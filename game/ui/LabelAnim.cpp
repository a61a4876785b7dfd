/*
 * Shows a changed number and throws a floating label with the difference. ChangeValue updates the
 * text, works out the change from holdValue and spawns a copy under the same parent. It fills in
 * the copy's lbOriginal before calling AnimPlus or AnimMinus, because Play reads the look from
 * there. The copy then removes itself when its clip ends or when it is disabled.
 */
#include "game/ui/LabelAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

void ViewAnimChangeValue::Play(const std::string& text, eng::Color color) {
  if (!lbAnim) return;
  if (lbOriginal) {
    lbAnim->depth = lbOriginal->depth + 1;
    lbAnim->fontSize = lbOriginal->fontSize;
    lbAnim->SetDimensions(lbOriginal->width, lbOriginal->height);
    lbAnim->overflow = lbOriginal->overflow;
  }
  SetLabelText(*lbAnim, text);
  lbAnim->color = color;
  if (anim) anim->Play();
  StartRoutine(WaitAndDestroy(), "ViewAnimChangeValue");
}

// With no anim the loop ends at once, so a label without a clip does not linger.
eng::Routine ViewAnimChangeValue::WaitAndDestroy() {
  while (anim && anim->isPlaying()) co_await eng::NextFrame{};
  world().Destroy(&gameObject());
}

// The check keeps a label that is already being destroyed from being destroyed again when it is
// disabled on the way out.
void ViewAnimChangeValue::OnDisable() {
  if (!gameObject().IsDestroying()) world().Destroy(&gameObject());
}

void LabelAnim::ChangeValue(int x, bool playAni) {
  if (!playAni) ignoreAnim = true;
  if (lbOriginal) SetLabelText(*lbOriginal, std::to_string(x));
  if (notAnimWhenFirstTime && ignoreAnim) {
    ignoreAnim = false;
    holdValue = x;
    return;
  }
  int d = x - holdValue;
  if (d == 0) return;
  // Stored before the template checks, so a change that cannot throw a label still counts and the
  // next difference starts from the right value.
  holdValue = x;
  if (!SuperHolder::ins || !SuperHolder::ins->resLabelAnim) return;
  eng::Transform* parent = transform().parent();
  eng::GameObject* copy = Util::Instantiate(SuperHolder::ins->resLabelAnim, parent);
  if (!copy) return;
  copy->transform().SetLocalPosition(transform().localPosition() + intervalPos);
  auto* view = copy->GetComponent<ViewAnimChangeValue>();
  if (!view) return;
  view->lbOriginal = lbOriginal;
  // From 10 to 15 gives "+5", from 10 to 7 gives "-3"; to_string writes only the minus, so the
  // plus is added by hand.
  if (d > 0) {
    std::string text(1, '+');  // built in two steps: GCC 12 at -O3 warns on "+" + text
    text += std::to_string(d);
    view->AnimPlus(text);
  } else
    view->AnimMinus(std::to_string(d));
  lastThrown = view;
}

}  // namespace game
