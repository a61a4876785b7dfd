/*
 * Runs a stone's face and its breaking. Start subscribes to monster changes through face_, each
 * change redraws the sprite, and OnDestroy ends the subscription. Breaking is a routine that
 * scores, detaches the piece and destroys the object after the shrinking clip.
 */
#include "game/board/StoneChip.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/session/SessionAssistant.h"

namespace game {

void StoneChip::Awake() {
  // A stone counts as a plain kind for mixes and boosters.
  BindChip("SimpleChip");
  anim_ = GetComponent<eng::Animation>();
}

void StoneChip::Start() {
  AddEvent();
  ChangeMonsterFace();
}

void StoneChip::OnDestroy() {
  RevEvent();
  SetMatching(false);
}

void StoneChip::AddEvent() {
  if (eventActive) return;
  // Keeps what Follow returned, so after a refusal AddEvent can try again and RevEvent has nothing
  // to undo.
  eventActive = face_.Follow(*this);
}

void StoneChip::RevEvent() {
  if (!eventActive) return;
  face_.Unfollow(this);
  eventActive = false;
}

void StoneChip::ChangeMonsterFace() { MonsterFace::Show(sprBlock.get()); }

void StoneChip::OnMonsterChanged() {
  // A breaking stone keeps shrinking: its sequence waits on that clip.
  if (anim_ && !anim_->IsPlaying("Minimizing")) anim_->Play("ChangeJelly");
  ChangeMonsterFace();
}

void StoneChip::DestroyChipFunction() { StartRoutine(DestroyRoutine(), "StoneChip.Destroy"); }

eng::Routine StoneChip::DestroyRoutine() {
  // Drops the matching mark even when the routine ends early, during one of its waits.
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  AudioAssistant::Shot("StoneCrush");
  if (anim_) anim_->Play("Minimizing");
  co_await eng::WaitSeconds{0.1f};
  SetMatching(false);
  // The score call needs the chip while it still has its cell, so it comes before ParentRemove.
  if (SessionAssistant::main) SessionAssistant::main->SetScore(1, *chip);
  chip->ParentRemove();
  if (ContentAssistant::main) ContentAssistant::main->GetItem("StoneCrush", transform().position());
  while (anim_ && anim_->IsPlaying("Minimizing")) co_await eng::NextFrame{};
  world().Destroy(&gameObject());
}

}  // namespace game
