/*
 * Answers the "OnClick" message by choosing a click sound, unless soundPlay is off.
 */
#include "game/audio/UiButtonSound.h"

#include "game/audio/PSoundManager.h"
#include "game/rules/GameSystem.h"

namespace game {

void UiButtonSound::Awake() {
  RegisterMessage("OnClick", [this]() { OnClick(); });
}

void UiButtonSound::OnClick() {
  if (!soundPlay) return;
  if (clipThis) {
    // Fills a single slot, so a later click in the same frame replaces this one.
    if (PSoundManager::ins) PSoundManager::ins->sndUi = clipThis;
  } else {
    GameSystem::PlaySoundClick();
  }
}

}  // namespace game
