/*
 * Keeps the board's cells in a map by position and links each to its neighbours. Initialize must
 * run once the cells exist and before walls are set, since it rebuilds the links and clears the
 * straight walls. SetWall then cuts links, and everything that asks a cell for its neighbour sees
 * the cut as an empty side. Chips are kept by the companion holder, to which GetChip and SetChip
 * pass the work.
 */
#include "game/board/Slot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SlotTeleport.h"
#include "game/board/Utils.h"
#include "game/session/SessionAssistant.h"

#include <cmath>

namespace game {

std::map<std::string, eng::Ref<Slot>> Slot::all;
eng::Ref<eng::Transform> Slot::folder;

void Slot::Awake() {
  slotForChip = GetComponent<SlotForChip>();
  slotGravity = GetComponent<SlotGravity>();
  slotTeleport = GetComponent<SlotTeleport>();
}

Slot* Slot::operator[](Side s) const { return nearSlot[s].get(); }

// Every cell of the board is in `all` by then, so the key finds it without a walk of the world.
Slot* Slot::FindNearSlot(int x, int y, Side side) {
  return GetSlot(x + Utils::SideOffsetX(side), y + Utils::SideOffsetY(side));
}

Slot* Slot::GetSlot(int x, int y) {
  auto it = all.find(Key(x, y));
  // A cell destroyed since it was added can still have an entry, whose reference then gives null,
  // just like a missing key.
  return it == all.end() ? nullptr : it->second.get();
}

void Slot::Initialize() {
  if (eng::World* w = eng::World::Current())
    for (Slot* s : w->FindObjectsOfType<Slot>())
      if (!all.count(s->key())) all[s->key()] = s;
  // Drop cells destroyed since they were added.
  for (auto it = all.begin(); it != all.end();) it = it->second ? std::next(it) : all.erase(it);
  for (auto& [key, ref] : all) {
    Slot& s = *ref;
    for (Side side : Utils::allSides) s.nearSlot[side] = FindNearSlot(s.x, s.y, side);
    s.nearSlot[Side::Null] = nullptr;
    for (Side side : Utils::straightSides) s.wallMask[side] = false;
  }
  // A second pass, because gravity and teleports may look at links that the first pass must have
  // finished for all cells.
  for (auto& [key, ref] : all) {
    Slot& s = *ref;
    if (s.slotGravity) {
      Side g = s.slotGravity->gravityDirection;
      // The cell that gravity leads to learns where its chips come from: with gravity Bottom, the
      // cell below gets Top.
      if (Slot* t = s[g]; t && t->slotGravity) t->slotGravity->fallingDirection = Utils::MirrorSide(g);
    }
    if (s.slotTeleport) s.slotTeleport->Initialize();
  }
}

Chip* Slot::GetChip() const {
  const SlotForChip* holder = slotForChip.get();
  return holder ? holder->GetChip() : nullptr;
}

void Slot::SetChip(Chip& c) {
  if (!slotForChip) return;
  if (FieldAssistant::main && FieldAssistant::main->field) {
    Field& f = *FieldAssistant::main->field;
    if (f.chips.Inside(x, y)) {
      f.chips(x, y) = c.id;
      f.powerUps(x, y) = c.powerId;
    }
  }
  slotForChip->SetChipA(c);
}

void Slot::SetScore(float s) {
  // Rounded to the nearest whole point, with halves going away from zero.
  int points = static_cast<int>(std::lround(SessionAssistant::scoreC * s));
  if (SessionAssistant::main) SessionAssistant::main->scoreA += points;
}

bool Slot::GetShadow() const { return slotGravity && slotGravity->shadow; }

void Slot::SetWall(Side side) {
  wallMask[side] = true;
  auto cut = [this](Side s) {
    // The neighbour is reached through this cell's link, so its side must be cleared first. A link
    // cut earlier gives null and is skipped.
    if (Slot* n = (*this)[s]) n->nearSlot[Utils::MirrorSide(s)] = nullptr;
    nearSlot[s] = nullptr;
  };
  for (Side s : Utils::straightSides)
    if (wallMask[s]) cut(s);
  // A diagonal goes only when both sides of its corner are walled: Top and Right together cut
  // TopRight, Top alone does not.
  for (Side s : Utils::slantedSides)
    if (wallMask[Utils::SideHorizontal(s)] && wallMask[Utils::SideVertical(s)]) cut(s);
}

}  // namespace game
