/*
 * Shows a text banner that rolls to and fro while active. BringIn activates it and starts the
 * wobble coroutine, and DissMiss hides it; the text is set separately.
 */
#include "game/battle/UiShakkingBattleState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"

#include <cmath>

namespace game {

void UiShakkingBattleState::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

// A full swing takes about 0.157 s (2π / 40); the first peak of 3 degrees comes at about 0.039 s.
float UiShakkingBattleState::WobbleAt(double t) { return kWobbleDegrees * float(std::sin(kWobbleSpeed * t)); }

void UiShakkingBattleState::BringIn() {
  // An active banner is left alone, so a second wobble routine is not started.
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  StartRoutine(Wobble(), "UiShakkingBattleState.Wobble");
}

void UiShakkingBattleState::DissMiss() {
  gameObject().SetActive(false);
  SetState(UiState::Closed);
}

void UiShakkingBattleState::SetText(const std::string& text) {
  if (lbText) SetLabelText(*lbText, text);
}

void UiShakkingBattleState::SetText_Atk() { SetText(Msg::ATK_ING()); }
void UiShakkingBattleState::SetText_Def() { SetText(Msg::DEF_ING()); }
void UiShakkingBattleState::SetText_Battle() { SetText(Msg::BATTLE_ING()); }

eng::Routine UiShakkingBattleState::Wobble() {
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  // Taken at each start, so the banner begins upright.
  const double start = time.unscaledTime;
  for (;;) {
    transform().SetLocalEulerAngles({0, 0, WobbleAt(time.unscaledTime - start)});
    co_await eng::NextFrame{};
  }
}

}  // namespace game
