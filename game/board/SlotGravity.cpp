/*
 * Moves resting pieces along each cell's gravity and works out which cells the generators can
 * feed. GravityReaction hands a piece straight on or, when the cell ahead is full, tries the two
 * diagonals through SlideTarget. Reshading rebuilds the shadow flags from scratch, so it has to
 * run again after a change of blocks, gravity, generators or teleports.
 */
#include "game/board/SlotGravity.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGenerator.h"
#include "game/board/SlotTeleport.h"
#include "game/board/Utils.h"
#include "game/session/SessionAssistant.h"

#include <vector>

namespace game {

void SlotGravity::Awake() {
  slot = GetComponent<Slot>();
  slotForChip = GetComponent<SlotForChip>();
  if (slot) slot->slotGravity = this;
  RegisterMessage("GravityReaction", [this]() { GravityReaction(); });
}

void SlotGravity::GravityReaction() {
  const SessionAssistant* session = SessionAssistant::main.get();
  if (!session || !session->CanIGravity()) return;
  Slot* cell = slot.get();
  if (!cell) return;
  Chip* c = cell->GetChip();
  // Slide takes its piece from this reference, so it must be set before either slide is tried.
  chip = c;
  if (!c || !c->can_move) return;
  Slot* down = (*cell)[gravityDirection];
  if (!down || !down->gravity) return;
  // A full cell below and no free diagonal end almost every cell of a settled board, so they
  // are asked before where the piece stands.
  const bool downFull = down->GetChip() != nullptr;
  if (downFull && !CanSlide(1) && !CanSlide(-1)) return;
  if (!c->AtHolder()) return;
  if (downFull) {
    // The draw only decides the order of two tries; it is skipped when neither can move the piece.
    if (SessionAssistant::BoardRandom().Value() > 0.5f) {
      SlideLeft();
      SlideRight();
    } else {
      SlideRight();
      SlideLeft();
    }
    return;
  }
  down->SetChip(*c);
  // If the cell is now empty, this call only clears `chip` and returns.
  GravityReaction();
}

// With gravity Bottom, turn 1 aims at BottomLeft with Left as the side, and turn -1 at BottomRight
// with Right.
Slot* SlotGravity::SlideTarget(int turn) const {
  const Slot* cell = slot.get();
  if (!cell) return nullptr;
  Slot* t = (*cell)[Utils::RotateSide(gravityDirection, turn)];
  // A full or fed cell first: on a settled board that ends the search at once.
  if (!t || !t->gravity || t->GetChip() || !t->GetShadow()) return nullptr;
  // The piece must have a way round the corner.
  const Side side = Utils::RotateSide(gravityDirection, 2 * turn);
  const Slot* down = (*cell)[gravityDirection];
  const Slot* beside = (*cell)[side];
  // One open route is enough: ahead and then sideways, or sideways and then ahead.
  if (!(down && (*down)[side]) && !(beside && (*beside)[gravityDirection])) return nullptr;
  return t;
}

void SlotGravity::Slide(int turn) {
  Chip* c = chip.get();
  if (!c) return;
  if (Slot* t = SlideTarget(turn)) t->SetChip(*c);
}

// Looks are drawn for Bottom, which gets 0 from the default, as do Null and the diagonals.
float SlotGravity::Turn(Side gravity) {
  switch (gravity) {
    case Side::Right: return 90;
    case Side::Top: return 180;
    case Side::Left: return -90;
    default: return 0;
  }
}

void SlotGravity::ShowMark(const char* name) const {
  eng::Transform* mark = transform().Find(name);
  if (!mark) return;
  mark->SetLocalEulerAngles({0, 0, Turn(gravityDirection)});
  mark->gameObject().SetActive(true);
}

void SlotGravity::Reshading() {
  std::vector<Slot*> cells;
  bool teleports = false;
  for (auto& [key, ref] : Slot::all)
    if (Slot* s = ref.get()) {
      cells.push_back(s);
      if (s->slotGravity) s->slotGravity->shadow = true;
      if (s->slotTeleport && s->slotTeleport->target) teleports = true;
    }
  eng::World* w = eng::World::Current();
  if (!w) return;
  std::vector<SlotGenerator*> generators = w->FindObjectsOfType<SlotGenerator>();
  std::vector<const Slot*> visited;
  // The plain pass may stop at a cell already lit, as an earlier walk went on from there. The
  // teleport pass can't: lit cells may still lead to a teleport whose far side is dark. It relies
  // on `visited` alone to end, for instance when a teleport leads back upstream.
  auto walk = [&](Slot* from, bool throughTeleports) {
    visited.clear();
    for (Slot* s = from; s;) {
      SlotGravity* g = s->slotGravity.get();
      if (!g || s->block) break;
      if (!throughTeleports && !g->shadow) break;
      bool seen = false;
      for (const Slot* v : visited) seen = seen || v == s;
      if (seen) break;
      visited.push_back(s);
      g->shadow = false;
      SlotTeleport* tp = throughTeleports ? s->slotTeleport.get() : nullptr;
      s = tp && tp->target ? tp->target.get() : (*s)[g->gravityDirection];
    }
    // A blocked generator cell ends the loop before its flag is cleared, so it is cleared here.
    if (SlotGravity* g = from->slotGravity.get()) g->shadow = false;
  };
  for (SlotGenerator* gen : generators)
    if (gen->slot) walk(gen->slot.get(), false);
  // This pass only clears more flags, so it adds to what the plain walks found.
  if (teleports)
    for (SlotGenerator* gen : generators)
      if (gen->slot) walk(gen->slot.get(), true);
}

}  // namespace game
