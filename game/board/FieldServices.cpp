// The board's service desk: power-up pieces, random plants and clears, hits by position.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BlockInterface.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Jelly.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/StoneChip.h"
#include "game/board/Utils.h"
#include "game/rules/GameUtil.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>

namespace game {
namespace {

// The result points into the session's own list, so use it at once and don't keep it across a
// change to that list. Null without a session or a matching row.
const PowerUps* PowerUpRow(const std::string& name) {
  if (!SessionAssistant::main) return nullptr;
  const auto& rows = SessionAssistant::main->powerups;
  auto row = std::find_if(rows.begin(), rows.end(), [&](const PowerUps& p) { return p.name == name; });
  return row == rows.end() ? nullptr : &*row;
}

// The template a power-up piece comes from; empty when the row cannot make one.
std::string BombKey(const PowerUps& row, int id, bool skillBlock) {
  // A hero variant wins over the colour, so id plays no part in its key. Otherwise a row with
  // color set adds the name at chipTypes[id], which is not range-checked here: callers must first
  // make sure id is 0 to 5.
  if (skillBlock && GameUtil::HasSkillBlock(row.contentName)) return GameUtil::GetNameSkillBlock(row.contentName);
  return row.contentName + (row.color ? Chip::chipTypes[static_cast<size_t>(id)] : "");
}

bool HasTemplate(const std::string& key) { return ContentAssistant::main && ContentAssistant::main->content.count(key); }

// Plain pieces at rest, which a random service may take without disturbing a move.
std::vector<eng::Ref<Chip>> RestingPlainPieces() {
  // The list follows the order of Slot::all, and callers index it with a draw from the board's
  // random stream, so another order would make the same draw pick another piece.
  std::vector<eng::Ref<Chip>> out;
  for (auto& [key, ref] : Slot::all) {
    Chip* c = ref ? ref->GetChip() : nullptr;
    if (!c || c->IsDestroyed()) continue;
    SimpleChip* plain = c->GetComponent<SimpleChip>();
    // Each test drops a piece that something else is already acting on: a match, a destruction, a
    // fall or a move.
    if (!plain || plain->matching() || c->destroying() || c->gravity() || c->move || c->velocity != 0) continue;
    if (!c->AtHolder()) continue;
    out.emplace_back(c);
  }
  return out;
}

// Draws from the first count entries of the session's colour mask. With count 4 the index is 0 to
// 3, so mask[4] and mask[5] can't come up; 0 is raised to 1 and 9 lowered to 6, which keeps the
// index inside the array.
int RandomColourInPlay(int count) {
  const std::array<int, 6> all{0, 1, 2, 3, 4, 5};
  const std::array<int, 6>& mask = SessionAssistant::main ? SessionAssistant::main->colorMask : all;
  count = std::clamp(count, 1, 6);
  return mask[SessionAssistant::BoardRandom().Range(0, count)];
}

}  // namespace

Chip* FieldAssistant::GetNewBombA(int x, int y, const std::string& powerup, eng::Vector3 position, int id,
                                  bool skillBlock) {
  const PowerUps* row = PowerUpRow(powerup);
  // Tested before BombKey, which indexes chipTypes with id. The range applies to colourless rows
  // as well.
  if (id < 0 || id >= 6 || !row) return nullptr;
  const std::string key = BombKey(*row, id, skillBlock);
  if (!HasTemplate(key)) return nullptr;
  // The piece is named after the plain power-up even when key is a hero's variant.
  return NewPiece(key, row->contentName + (row->color ? Chip::chipTypes[static_cast<size_t>(id)] : ""), x, y,
                  position);
}

Chip* FieldAssistant::AddPowerup(int x, int y, const std::string& powerup, int heroIdx, bool blockTypeByHeroIdx) {
  Slot* s = Slot::GetSlot(x, y);
  if (!s || !s->slotForChip) return nullptr;
  Chip* p = s->GetChip();
  int id;
  // The colour comes from the hero if asked, else from the piece being replaced, else from a draw
  // among the level's colours.
  if (blockTypeByHeroIdx)
    id = GameUtil::HeroIdxToJelliId(heroIdx);
  else if (p)
    id = p->id;
  else
    id = RandomColourInPlay(LevelProfile::main ? LevelProfile::main->chipCount : field ? field->chipCount : 6);
  // By now the old piece's colour has been read. Nothing restores the piece if the factory then
  // returns null, so a caller that can't afford to lose it asks CanMakePowerup first, as
  // AddPowerupA does.
  if (p) world().Destroy(&p->gameObject());
  Chip* made = GetNewBombA(x, y, powerup, s->transform().position(), id, blockTypeByHeroIdx);
  if (made) made->heroIdx = heroIdx;
  return made;
}

bool FieldAssistant::CanMakePowerup(const std::string& powerup, int id, bool skillBlock) {
  const PowerUps* row = PowerUpRow(powerup);
  // The order matters: the row and the range of id are proved before BombKey uses them.
  return row && id >= 0 && id < 6 && HasTemplate(BombKey(*row, id, skillBlock));
}

bool FieldAssistant::AddPowerupA(const std::string& powerup, int heroIdx, bool blockTypeByHeroIdx) {
  std::vector<eng::Ref<Chip>> candidates = RestingPlainPieces();
  if (candidates.empty()) return false;
  Chip* chosen = candidates[SessionAssistant::BoardRandom().Range(0, int(candidates.size()))].get();
  if (!chosen || !chosen->parentSlot || !chosen->parentSlot->slot) return false;
  Slot& cell = *chosen->parentSlot->slot;
  // Checked before the piece goes, so a skill is never spent on nothing.
  const int id = blockTypeByHeroIdx ? GameUtil::HeroIdxToJelliId(heroIdx) : chosen->id;
  if (!CanMakePowerup(powerup, id, blockTypeByHeroIdx)) return false;
  Chip* made = AddPowerup(cell.x, cell.y, powerup, heroIdx, blockTypeByHeroIdx);
  if (!made) return false;
  // Counted between making and destroying, because a power-up refuses to go off in the event it
  // was born in. Born at event 12, it would stay on the board while the count is still 12; at 13
  // it goes off.
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  made->DestroyChip();
  return true;
}

const char* FieldAssistant::HeroPowerup(int heroIndex) {
  switch (heroIndex) {
    case 1: return "RainbowHeart";
    case 2: return "Ladybird";
    case 3: return "ColorBomb";
    case 4: return "SimpleBomb";
    case 5: return "CrossBomb";
    case 6: return "UltraColorBomb";
    default: return "SimpleBomb";
  }
}

bool FieldAssistant::AddPowerupB(int heroIndex) {
  // Heroes 2 to 5 use their own colour and, where there is one, their own variant. Index 3 gives a
  // ColorBomb in hero 3's colour, while 1 and 6 keep the colour of the piece that was picked.
  const bool byHero = heroIndex >= 2 && heroIndex <= 5;
  return AddPowerupA(HeroPowerup(heroIndex), heroIndex, byHero);
}

bool FieldAssistant::DestroyChipRnd(int /*heroIdx*/, bool /*blockTypeByHeroIdx*/) {
  std::vector<eng::Ref<Chip>> candidates = RestingPlainPieces();
  if (candidates.empty()) return false;
  Chip* c = candidates[SessionAssistant::BoardRandom().Range(0, int(candidates.size()))].get();
  // One draw only: if the chosen piece can't be matched, no other candidate is tried.
  if (!c || !c->parentSlot || !c->parentSlot->slot || !c->IsMatcheble()) return false;
  // The cell is noted while the piece still has its slot, since the jelly is reached through it
  // after the piece is destroyed.
  Slot& cell = *c->parentSlot->slot;
  if (SessionAssistant::main) SessionAssistant::main->SetScore(0.3f, *c);
  // With no blocker on the cell, this call serves to hit the neighbours. Under a blocker the
  // neighbours are spared.
  if (!cell.block) BlockCrush(cell.x, cell.y, true, false);
  c->DestroyChip();
  if (cell.jelly) cell.jelly->JellyCrush();
  return true;
}

// With radius the four straight neighbours come first, then the cell itself, which is hit without
// asking CanBeCrushedByNearSlot. A neighbour's blocker and its stone are tested separately, so one
// call can hit both.
void FieldAssistant::BlockCrush(int x, int y, bool radius, bool force) {
  if (radius) {
    for (Side side : Utils::straightSides) {
      const int nx = x + Utils::SideOffsetX(side), ny = y + Utils::SideOffsetY(side);
      if (BlockInterface* b = GetBlock(nx, ny); b && b->CanBeCrushedByNearSlot()) b->BlockCrush(force);
      if (Slot* n = Slot::GetSlot(nx, ny))
        if (Chip* c = n->GetChip(); c && c->GetComponent<StoneChip>()) c->DestroyChip();
    }
  }
  if (BlockInterface* b = GetBlock(x, y)) b->BlockCrush(force);
}

BlockInterface* FieldAssistant::GetBlock(int x, int y) {
  // Needs both the field's data for the cell and its live slot, so coordinates off the board give
  // null and callers need no bounds check.
  if (!field || !field->GetSlot(x, y)) return nullptr;
  Slot* s = Slot::GetSlot(x, y);
  return s ? s->block.get() : nullptr;
}

void FieldAssistant::JellyCrush(int x, int y) {
  // The jelly named after the cell is the one placed under it and linked to it, so the cell
  // finds it without a search of the whole scene (blasts hit many cells in one frame).
  Slot* s = Slot::GetSlot(x, y);
  Jelly* jelly = s ? s->jelly.get() : nullptr;
  // A hidden jelly is left alone.
  if (jelly && jelly->gameObject().activeInHierarchy()) world().SendMessage(jelly->gameObject(), "JellyCrush", {}, false);
}

}  // namespace game
