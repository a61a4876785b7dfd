/*
 * Ties a chip to the holder of its cell, keeping both references and the field's chip grid in
 * agreement when a chip moves.
 */
#include "game/board/SlotForChip.h"

#include "engine/core/GameObject.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"

namespace game {
namespace {

void WriteFieldChip(const Slot* s, int id) {
  if (!s || !FieldAssistant::main || !FieldAssistant::main->field) return;
  Field& f = *FieldAssistant::main->field;
  if (f.chips.Inside(s->x, s->y)) f.chips(s->x, s->y) = id;
}

}  // namespace

void SlotForChip::Awake() { slot = GetComponent<Slot>(); }

Slot* SlotForChip::operator[](Side s) const { return slot ? (*slot)[s] : nullptr; }

void SlotForChip::SetChipA(Chip& c) {
  // A displaced chip forgets this holder; otherwise, placed elsewhere later, it would empty the
  // holder under its new chip.
  if (chip && chip.get() != &c) chip->parentSlot.Reset();
  chip = &c;
  c.transform().SetParent(&transform(), true);
  transform().SetLocalScale({1, 1, 1});
  // The old holder must be read before parentSlot is overwritten below.
  if (SlotForChip* old = c.parentSlot.get(); old && old != this) {
    old->chip.Reset();
    WriteFieldChip(old->slot.get(), -1);
  }
  c.parentSlot = this;
  WriteFieldChip(slot.get(), c.id);
}

void SlotForChip::CrushChip() {
  if (chip) chip->DestroyChip();
  chip.Reset();
}

}  // namespace game
