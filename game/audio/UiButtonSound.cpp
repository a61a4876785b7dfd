#include "game/audio/UiButtonSound.h"

#include "game/audio/PSoundManager.h"

namespace game {

void UiButtonSound::Awake() {
  RegisterMessage("OnClick", [this]() { OnClick(); });
}

void UiButtonSound::OnClick() {
  if (!soundPlay) return;
  if (clipThis) {
    if (PSoundManager::ins) PSoundManager::ins->sndUi = clipThis;
  } else {
    PSoundManager::QueueClick();
  }
}

}  // namespace game
