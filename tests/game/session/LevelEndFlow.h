#pragma once

#include "tests/game/app/LobbyFixture.h"

#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/lobby/UiChangeCostume.h"
#include "game/lobby/UiItemResult.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiResult.h"

#include <functional>

namespace game::test {

// A level played from the lobby to its end, as a player would see it: the start, a win or a
// clock run out, and the popups of the end answered like a tap would.
class LevelEndFlow : public LobbyFixture {
 protected:
  static constexpr int kSecond = 60;

  void StartLevel(int level) {
    PlayFromStageInfo(level);
    ASSERT_TRUE(host.UpdateUntil(10 * kSecond, [] {
      SessionAssistant* s = SessionAssistant::main.get();
      return s && s->isPlaying && !s->timeLock && s->turnOfHero > 0 && UiSystem::uiAnimationA == 0;
    }));
  }
  static void KillEnemies() {
    for (BattleUnit* e : UnitManager::ins->GetEnemyAll()) {
      e->unitLife->set_hp(0);
      e->isLive = false;
    }
  }
  // The enemies fall with this much time on the clock.
  static void WinNow(float timeLeft) {
    SessionAssistant::main->coinFromMonster = 0;
    SessionAssistant::main->timeLeft = timeLeft;
    KillEnemies();
  }
  // Taps through the reward box and the costume change until the result shows its buttons.
  bool UntilResultButtons(int maxFrames = 40 * kSecond) {
    return host.UpdateUntil(maxFrames, [] {
      if (UiSystem::uiAnimationA == 0) {
        if (UiItemResult::ins && UiItemResult::ins->state() == UiBase::UiState::Opend)
          UiItemResult::ins->OnUiGachaOk();
        if (UiChangeCostume::ins && UiChangeCostume::ins->gameObject().activeSelf()) UiChangeCostume::ins->OnBtnSkip();
      }
      return UiResult::ins && UiResult::ins->buttonsShown() && UiSystem::uiAnimationA == 0;
    });
  }
};

}  // namespace game::test
