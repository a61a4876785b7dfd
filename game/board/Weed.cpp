/*
 * Runs a blocker that fills a cell and spreads to its neighbours. Initialize closes the cell to
 * gravity and enters the weed in `all`; GrowA reads that list to find places for new weeds and
 * pays for each from `seed`. BlockCrush starts the break, and its routine frees the cell after the
 * clip. `slot` must be set before Initialize, or the cell is left unmarked.
 */
#include "game/board/Weed.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/BlockerUtil.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SugarChip.h"
#include "game/board/Utils.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>

namespace game {

std::vector<eng::Ref<Weed>> Weed::all;

namespace {
const eng::StaticReset kReset([] {
  Weed::all.clear();
  Weed::seed = 0;
  Weed::lastWeedCrush = 0;
});

// The blocker code a weed writes into the field.
constexpr int kWeedCode = 4;
}  // namespace

void Weed::Awake() {
  if (!anim) anim = GetComponent<eng::Animation>();
}

void Weed::Initialize() {
  if (slot) {
    slot->gravity = false;
    blocker::SetFieldCode(*slot, kWeedCode);
  }
  eventCountBorn = blocker::EventCount();
  // Looked up first, so a repeated Initialize does not list the weed twice and double its weight
  // in GrowA.
  if (std::find(all.begin(), all.end(), eng::Ref<Weed>(this)) == all.end()) all.emplace_back(this);
}

void Weed::Start() {
  if (!eventActive) eventActive = face_.Follow(*this);
  MonsterFace::Show(sprBlock.get());
}

void Weed::OnMonsterChanged() {
  // A breaking weed keeps shrinking: its routine waits on that clip.
  if (anim && !destroying) anim->Play("ChangeJelly");
  MonsterFace::Show(sprBlock.get());
}

void Weed::OnDestroy() {
  if (eventActive) face_.Unfollow(this);
  eventActive = false;
  // Also sweeps out references that have gone empty.
  std::erase_if(all, [this](const eng::Ref<Weed>& w) { return !w || w.get() == this; });
}

void Weed::Focus() {
  if (anim) anim->Play("Focus");
}

void Weed::BlockCrush(bool force) {
  if (destroying || IsDestroyed()) return;
  const int now = blocker::EventCount();
  // Spares a weed from the event it was born in: born at count 7, it ignores hits while the count
  // is 7 and breaks at 8, unless forced.
  if (!force && eventCountBorn == now) return;
  if (SessionAssistant::main) lastWeedCrush = SessionAssistant::main->swapEvent;
  eventCountBorn = now;
  if (slot) slot->SetScore(1);
  StartRoutine(DestroyRoutine(), "Weed.Destroy");
}

eng::Routine Weed::DestroyRoutine() {
  // Set before the first wait, so further hits are refused and a monster change can't replace the
  // clip.
  destroying = true;
  if (!crush_effect.empty() && ContentAssistant::main) ContentAssistant::main->GetItem(crush_effect, transform().position());
  AudioAssistant::Shot("WeedCrush");
  if (anim) anim->Play("JellyDestroy");
  while (anim && anim->IsPlaying("JellyDestroy")) co_await eng::NextFrame{};
  // Freed only now, so the cell stays blocked while the weed is still seen shrinking.
  if (Slot* s = slot.get()) blocker::FreeCell(*s);
  world().Destroy(&gameObject());
}

void Weed::GrowA() {
  std::vector<eng::Ref<Slot>> candidates;
  for (const eng::Ref<Weed>& w : all) {
    if (!w || !w->slot) continue;
    for (Side side : Utils::straightSides) {
      Slot* n = Slot::GetSlot(w->slot->x + Utils::SideOffsetX(side), w->slot->y + Utils::SideOffsetY(side));
      if (!n || n->block) continue;
      // Growth hides the chip in its way, so cells with a sugar chip are left out to keep the goal
      // piece.
      if (Chip* c = n->GetChip(); c && c->GetComponent<SugarChip>()) continue;
      // Once per weed beside it: a cell by several weeds is likelier.
      candidates.emplace_back(n);
    }
  }
  if (seed <= 0) return;
  while (seed > 0 && !candidates.empty()) {
    Slot* cell = candidates[SessionAssistant::BoardRandom().Range(0, int(candidates.size()))].get();
    // Removes all copies of the drawn cell, so it can't be drawn twice in one call. Neighbours of
    // new weeds are not added, so growth reaches one cell per call.
    std::erase_if(candidates, [cell](const eng::Ref<Slot>& s) { return !s || s.get() == cell; });
    if (!cell || !ContentAssistant::main) break;
    eng::GameObject* go = ContentAssistant::main->GetItem("Weed", cell->transform().position());
    Weed* weed = go ? go->GetComponent<Weed>() : nullptr;
    if (!weed) break;
    if (Chip* c = cell->GetChip()) c->HideChip(false);
    go->SetName("New_Weed");
    go->transform().SetParent(&cell->transform(), true);
    cell->block = weed;
    weed->slot = cell;
    AudioAssistant::Shot("WeedCreate");
    // Adds to `all`, which is possible here because the loop over that list has ended.
    weed->Initialize();
    // Paid only once the weed stands; a failed creation leaves the seed for a later call.
    --seed;
  }
}

}  // namespace game
