/*
 * Takes hits on a layered blocker, one level at a time, and removes it when none is left. SetLevel
 * announces each new level through onLevelChanged, which BlockSub uses to switch its decorations.
 * The cell is freed as soon as level 0 is reached, before the closing animation ends and the
 * object is destroyed.
 */
#include "game/board/Block.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/BlockerUtil.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"

namespace game {

void Block::Awake() {
  if (!anim) anim = GetComponent<eng::Animation>();
}

void Block::SetLevel(int v) {
  pLevel = v;
  onLevelChanged.Invoke(v);
}

void Block::ShowLevel() {
  // Level 1 uses sprites[0]; a level without a sprite keeps the current picture.
  if (sr && pLevel >= 1 && pLevel <= int(sprites.size())) sr->sprite = sprites[pLevel - 1];
}

void Block::Initialize() {
  if (slot) slot->gravity = false;
  ShowLevel();
  // Counts the current event as used, so an unforced hit from the event that created the block
  // does nothing.
  eventCountBorn = blocker::EventCount();
}

void Block::Focus() {
  if (anim) anim->Play("Focus");
}

void Block::BlockCrush(bool force) {
  if (destroying || IsDestroyed()) return;
  const int now = blocker::EventCount();
  // Several clears in one event take one level only; force skips this check.
  if (!force && eventCountBorn == now) return;
  eventCountBorn = now;
  SetLevel(pLevel - 1);
  if (slot) blocker::SetFieldCode(*slot, pLevel > 0 ? pLevel : 0);
  if (pLevel > 0) {
    if (anim) anim->Play("BlockCrush");
    AudioAssistant::Shot("BlockHit");
    ShowLevel();
    return;
  }
  if (Slot* s = slot.get()) {
    s->SetScore(1);
    blocker::FreeCell(*s);
  }
  StartRoutine(DestroyRoutine(), "Block.Destroy");
}

eng::Routine Block::DestroyRoutine() {
  destroying = true;
  if (!crush_effect.empty() && ContentAssistant::main) ContentAssistant::main->GetItem(crush_effect, transform().position());
  if (anim) anim->Play("BlockDestroy");
  AudioAssistant::Shot("BlockCrush");
  while (anim && anim->IsPlaying("BlockDestroy")) co_await eng::NextFrame{};
  world().Destroy(&gameObject());
}

void BlockSub::Awake() {
  if (!block) block = GetComponent<Block>();
  if (!block) return;
  eng::Ref<BlockSub> self = this;
  block->onLevelChanged.AddListener([self](int level) {
    if (self) self->OnLevelChanged(level);
  });
  OnLevelChanged(block->level());
}

void BlockSub::Start() {
  if (block) OnLevelChanged(block->level());
}

void BlockSub::OnLevelChanged(int level) {
  // Level 3 shows both groups, level 2 only the second, level 1 neither.
  for (auto& go : goForLevel_3)
    if (go) go->SetActive(level > 2);
  for (auto& go : goForLevel_2)
    if (go) go->SetActive(level > 1);
}

}  // namespace game
