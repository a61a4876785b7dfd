/*
 * Builds the board of the selected level and then hands it to the session. StartLevelRoutine
 * switches the session off, prepares the units and counters, waits for CreateField and starts the
 * session with the level's target. CreateField runs the generation steps in a fixed order, because
 * later ones look up the cells, blockers and links that earlier ones made. Two grids are in play:
 * layout_ holds the level's design, and field receives its values step by step as the live state.
 * The work is spread over many frames, so nothing may rely on the board being whole until
 * CreateField has ended.
 */
#include "game/board/FieldAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UiHeroIcon.h"
#include "game/battle/UnitManager.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/Block.h"
#include "game/board/BlockInterface.h"
#include "game/board/Branch.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/GoalCounters.h"
#include "game/board/Jelly.h"
#include "game/board/SUBoosterButton.h"
#include "game/board/Slot.h"
#include "game/board/SlotGenerator.h"
#include "game/board/SlotGravity.h"
#include "game/board/SlotTeleport.h"
#include "game/board/Utils.h"
#include "game/board/Weed.h"
#include "game/rules/GameSystem.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/CPanel.h"
#include "game/ui/Particles.h"

#include <set>
#include <utility>

namespace game {

eng::Ref<FieldAssistant> FieldAssistant::main;

namespace {

// The layout's gravity code as a direction; other codes keep the template's.
bool GravityOfCode(int code, Side& out) {
  switch (code) {
    case 0: out = Side::Bottom; return true;
    case 1: out = Side::Left; return true;
    case 2: out = Side::Top; return true;
    case 3: out = Side::Right; return true;
    default: return false;
  }
}

std::string CellName(const char* stem, int x, int y) {
  return std::string(stem) + std::to_string(x) + "x" + std::to_string(y);
}

}  // namespace

void FieldAssistant::OnDestroy() {
  if (main == this) main.Reset();
  Manager::OnDestroy();
}

eng::Vector3 FieldAssistant::SlotPosition(int x, int y) const {
  const int w = field ? field->width : 0, h = field ? field->height : 0;
  const float half = slotoffset / 2;
  // Centres the board on the origin: with slotoffset 1 and width 9, x = 0 lands at -4 and x = 8 at
  // 4; with width 8 the ends are -3.5 and 3.5. The size comes from field, so field has to be set
  // before cells are placed.
  return {slotoffset * x - half * (w - 1), slotoffset * y - half * (h - 1), 0};
}

eng::RoutineHandle FieldAssistant::StartLevelA() { return StartRoutine(StartLevelRoutine(), "StartLevelA"); }

eng::Routine FieldAssistant::StartLevelRoutine() {
  // Lowers the loading flag on each way out, including the early return when no level is selected.
  eng::ScopeExit lower([this] { SetLoading(false); });
  SetLoading(true);
  while (CPanel::uiAnimation > 0) co_await eng::NextFrame{};
  if (!LevelProfile::main) {
    eng::LogError("FieldAssistant: no level is selected; the board is not built");
    co_return;
  }
  // This reference is used again after the build, so the profile must stay alive until the session
  // has started.
  const LevelProfile& profile = *LevelProfile::main;
  if (SessionAssistant* s = SessionAssistant::main.get()) {
    // Kept disabled while the board is incomplete, and enabled again only after CreateField.
    s->SetEnabled(false);
    SessionAssistant::Reset();
  }
  if (ParticleManager::ins) ParticleManager::ins->LoadGameParticle();
  if (UnitManager* units = UnitManager::ins.get()) {
    units->SetBossOnStartPosition(profile.level);
    units->CalcUnitAbility();
    units->ResetAllBattleUnit();
    units->PauseSkillCoolTime();
    units->ReadyToFight();
  }
  if (UiHeroIcon::ins) UiHeroIcon::ins->Init();
  if (BattleAssistant::main) BattleAssistant::main->InitA();
  // Both counters are cleared ahead of CreateField; clearing them later would lose anything
  // counted while the new blockers and jellies are made.
  BlockCnt::Reset();
  JellyCnt::Reset();

  co_await CreateField();

  // Looked up again instead of kept from above, since the build takes many frames and the session
  // may be gone by then.
  if (SessionAssistant* s = SessionAssistant::main.get()) {
    s->SetEnabled(true);
    ++s->eventCount;
    s->StartSessionB(profile.target, profile.limitation);
  }
}

eng::Routine FieldAssistant::CreateField() {
  Utils::waitingStatus = "Level loading";
  // Comes before the profile check, so the old board is removed even if there is no level to
  // build.
  RemoveField();
  if (!LevelProfile::main) co_return;
  const LevelProfile& p = *LevelProfile::main;
  field = std::make_unique<Field>(p.width, p.height);
  field->chipCount = p.chipCount;
  field->level = p.level;
  layout_ = std::make_unique<Field>(Field::FromProfile(p));
  // Teleports move pieces through this; there is one per level scene.
  AnimationAssistant::Create();

  co_await GenerateSlots();
  co_await GenerateBlocks();
  // Needs all the cells in place, and has to come before GenerateWalls, which reads and cuts the
  // links between neighbours.
  Slot::Initialize();
  co_await GenerateWalls();
  SlotGravity::Reshading();
  co_await GenerateJelly();
  co_await GenerateChips();
  co_await GeneratePowerups();
  SUBoosterButton::Generate(Slot::folder.get());
}

void FieldAssistant::RemoveField() {
  // Without a folder reference the root is searched for by "Slots", the same name GenerateSlots
  // gives it. Cells, blockers, jellies and walls are parented below this root and go with it.
  eng::GameObject* root = Slot::folder ? &Slot::folder->gameObject() : world().Find("Slots");
  if (root) world().Destroy(root);
  Slot::folder.Reset();
}

eng::GameObject* FieldAssistant::Copy(const std::string& key, eng::Vector3 position, int x, int y) {
  // A missing registry and an unknown key both end as null with a logged error, so callers test
  // the result and skip that cell.
  eng::GameObject* go = ContentAssistant::main ? ContentAssistant::main->GetItem(key, position) : nullptr;
  if (!go)
    eng::LogError("FieldAssistant: level {}: no board template '{}' for cell ({}, {})", field ? field->level : 0, key,
                  x, y);
  return go;
}

eng::Routine FieldAssistant::GenerateSlots() {
  Utils::waitingStatus = "Building slots";
  const LevelProfile& p = *LevelProfile::main;
  const Field& L = *layout_;
  eng::GameObject* root = world().CreateObject("Slots");
  Slot::folder = &root->transform();
  // Entries of the previous board would otherwise stay under keys that the new one does not
  // overwrite.
  Slot::all.clear();
  const bool sugarLevel = p.target == FieldTarget::SugarDrop;
  for (int x = 0; x < field->width; ++x) {
    for (int y = 0; y < field->height; ++y) {
      // Copied before the check for a cell, so field matches the layout at holes too.
      field->slots(x, y) = L.slots(x, y);
      field->generator(x, y) = L.generator(x, y);
      field->sugarDrop(x, y) = L.sugarDrop(x, y);
      field->teleport(x, y) = L.teleport(x, y);
      if (!L.slots(x, y)) continue;
      eng::GameObject* go = Copy("SlotEmpty", SlotPosition(x, y), x, y);
      Slot* s = go ? go->GetComponent<Slot>() : nullptr;
      if (!s) continue;
      go->SetName(Slot::ObjectName(x, y));
      go->transform().SetParent(&root->transform(), true);
      s->x = x;
      s->y = y;
      // The key is taken from the cell's coordinates, so x and y must be set before this.
      Slot::all[s->key()] = s;
      if (L.generator(x, y)) go->AddComponent<SlotGenerator>();
      if (L.teleport(x, y) > 0 && s->slotTeleport) s->slotTeleport->targetID = L.teleport(x, y);
      Side gravity = Side::Bottom;
      // The profile counts its rows from the other end: on a board 9 high, y = 0 reads row 8. An
      // unknown code leaves coded false, and the Bottom set above is then not used for the cell.
      const bool coded = GravityOfCode(p.GetGravity(x, p.height - 1 - y), gravity);
      if (sugarLevel && L.sugarDrop(x, y)) {
        s->sugarDropSlot = true;
        if (eng::GameObject* exit = Copy("SugarDrop", SlotPosition(x, y), x, y)) {
          exit->SetName("SugarDrop");
          exit->transform().SetParent(&go->transform(), true);
          exit->transform().SetLocalEulerAngles({0, 0, coded ? SlotGravity::Turn(gravity) : 0});
        }
      }
      if (s->slotGravity && coded) s->slotGravity->gravityDirection = gravity;
    }
    // One column per frame keeps the game drawing while the level loads.
    co_await eng::NextFrame{};
  }
}

eng::Routine FieldAssistant::GenerateBlocks() {
  Utils::waitingStatus = "Block building";
  const Field& L = *layout_;
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      const int code = L.blocks(x, y);
      // The code is recorded even where no cell exists; a blocker is placed only on a cell with a
      // code above 0.
      field->blocks(x, y) = code;
      if (!Slot::GetSlot(x, y) || code <= 0) continue;
      PlaceBlock(x, y, code);
      co_await eng::NextFrame{};
    }
}

BlockInterface* FieldAssistant::PlaceBlock(int x, int y, int code) {
  Slot* s = Slot::GetSlot(x, y);
  // Codes 1 to 3 share one template and differ by the level set below: code 3 is a "Block" at
  // level 3. Code 4 is a "Weed", 5 a "Branch", and other codes are logged and refused.
  const char* key = code >= 1 && code <= 3 ? "Block" : code == 4 ? "Weed" : code == 5 ? "Branch" : nullptr;
  if (!s || !key) {
    eng::LogError("FieldAssistant: level {}: no blocker of code {} for cell ({}, {})", field ? field->level : 0, code,
                  x, y);
    return nullptr;
  }
  eng::GameObject* go = Copy(key, SlotPosition(x, y), x, y);
  BlockInterface* b = go ? go->GetComponent<BlockInterface>() : nullptr;
  if (!b) return nullptr;
  go->SetName(CellName((std::string(key) + "_").c_str(), x, y));
  go->transform().SetParent(&s->transform(), true);
  // Cell and blocker are tied to each other before Initialize runs, so the blocker already has its
  // slot by then.
  s->block = b;
  b->slot = s;
  // GenerateChips reads these codes to decide which cells get a piece, so field must agree with
  // what stands on the board.
  if (field && x < field->width && y < field->height) field->blocks(x, y) = code;
  if (Block* block = go->GetComponent<Block>()) {
    block->SetLevel(code);
    block->Initialize();
  } else if (Weed* w = go->GetComponent<Weed>()) {
    w->Initialize();
  } else if (Branch* br = go->GetComponent<Branch>()) {
    br->Initialize();
  }
  return b;
}

Jelly* FieldAssistant::PlaceJelly(int x, int y, int layers) {
  Slot* s = Slot::GetSlot(x, y);
  if (!s || layers <= 0) return nullptr;
  eng::GameObject* go = Copy(layers == 1 ? "SingleLayerJelly" : "Jelly", SlotPosition(x, y), x, y);
  if (!go) return nullptr;
  go->SetName(CellName("Jelly_", x, y));
  go->transform().SetParent(&s->transform(), true);
  s->jelly = go->GetComponent<Jelly>();
  return s->jelly.get();
}

eng::Routine FieldAssistant::GenerateWalls() {
  Utils::waitingStatus = "Building walls";
  const Field& L = *layout_;
  auto wall = [](Slot* s, Side side) {
    Slot* n = (*s)[side];  // taken before either wall cuts the link
    s->SetWall(side);
    // The neighbour gets the opposite side, so the way is closed from both cells.
    if (n) n->SetWall(Utils::MirrorSide(side));
  };
  // A vertical wall at (x, y) lies between x and x + 1, so a board 9 wide has them for x = 0 to 7
  // only. The next loop does the same for y.
  for (int x = 0; x + 1 < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      field->wallsV(x, y) = L.wallsV(x, y);
      if (Slot* s = Slot::GetSlot(x, y); s && L.wallsV(x, y)) wall(s, Side::Right);
    }
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y + 1 < field->height; ++y) {
      field->wallsH(x, y) = L.wallsH(x, y);
      if (Slot* s = Slot::GetSlot(x, y); s && L.wallsH(x, y)) wall(s, Side::Top);
    }

  // One piece per edge between two cell positions, whichever cell comes first.
  std::set<std::pair<std::string, std::string>> drawn;
  // A list of references is walked instead of Slot::all, because the loop waits a frame after each
  // cell and the map or a cell may change meanwhile.
  std::vector<eng::Ref<Slot>> cells;
  for (auto& [key, ref] : Slot::all) cells.push_back(ref);
  for (const eng::Ref<Slot>& ref : cells) {
    Slot* s = ref.get();
    if (!s) continue;
    for (Side side : Utils::straightSides) {
      // A missing link is either a wall or a side with no neighbour, so the board's outline and
      // the rims of holes are drawn as well.
      if ((*s)[side]) continue;
      std::string a = s->key(), b = Slot::Key(s->x + Utils::SideOffsetX(side), s->y + Utils::SideOffsetY(side));
      // The edge between (2, 3) and (3, 3) is met twice, once from each cell; the second time the
      // pair is found in reverse and skipped.
      if (drawn.count({a, b}) || drawn.count({b, a})) continue;
      drawn.insert({a, b});
      eng::GameObject* go = Copy("Wall", s->transform().position(), s->x, s->y);
      if (!go) continue;
      go->SetName(std::string("Wall_") + SideName(side));
      go->transform().SetParent(&s->transform(), false);
      go->transform().SetLocalPosition(
          {0.353f * Utils::SideOffsetX(side), 0.353f * Utils::SideOffsetY(side), 0});
      // Walls above and below a cell run across it, so the picture gets a quarter turn.
      if (side == Side::Top || side == Side::Bottom) go->transform().SetLocalEulerAngles({0, 0, 90});
    }
    co_await eng::NextFrame{};
  }
}

eng::Routine FieldAssistant::GenerateJelly() {
  Utils::waitingStatus = "Thawing jellies";
  // Jelly in the layout of a level with another target is ignored.
  if (LevelProfile::main->target != FieldTarget::Jelly) co_return;
  const Field& L = *layout_;
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      const int code = L.jellies(x, y);
      field->jellies(x, y) = code;
      Slot* s = Slot::GetSlot(x, y);
      if (!s || code <= 0) continue;
      PlaceJelly(x, y, code);
      co_await eng::NextFrame{};
    }
}

eng::Routine FieldAssistant::GenerateChips() {
  Utils::waitingStatus = "Gathering quorbs";
  const Field& L = *layout_;
  // The whole grid is copied first because FirstChipGeneration works on field, not on the layout.
  // If it reports an error, that is logged and the pieces are still placed from what field holds.
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) field->chips(x, y) = L.chips(x, y);
  if (std::optional<std::string> error = field->FirstChipGeneration()) eng::LogError("FieldAssistant: {}", *error);
  co_await eng::NextFrame{};
  // Every first chip comes in from above the board.
  const eng::Vector3 from{0, 4, 0};
  for (int x = 0; x < field->width; ++x) {
    for (int y = 0; y < field->height; ++y) {
      const int block = field->blocks(x, y);
      if (block == 4 || !Slot::GetSlot(x, y)) continue;
      const int id = field->GetChip(x, y);
      // Id 9 is the stone and a negative id places nothing. A branch (5) can cover a coloured
      // piece but not a stone: block 5 with id 2 gives a chip, block 5 with id 9 gives nothing,
      // and block 2 keeps its cell empty.
      if (id >= 0 && id != 9 && (block <= 0 || block == 5))
        GetNewSimpleChip(x, y, from, id);
      else if (id == 9 && block <= 0)
        GetNewStone(x, y, from);
    }
    co_await eng::NextFrame{};
  }
}

eng::Routine FieldAssistant::GeneratePowerups() {
  Utils::waitingStatus = "Making bombs";
  const Field& L = *layout_;
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) field->powerUps(x, y) = L.powerUps(x, y);
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      // Codes below 1 mean no power-up.
      const int code = L.powerUps(x, y);
      if (!Slot::GetSlot(x, y) || code < 1) continue;
      // A code without a row places nothing.
      if (const PowerUps* row = SessionAssistant::main ? SessionAssistant::main->PowerUpByEditorId(code) : nullptr)
        AddPowerup(x, y, row->name, -1, false);
      co_await eng::NextFrame{};
    }
}

Chip* FieldAssistant::NewPiece(const std::string& key, const std::string& name, int x, int y,
                               eng::Vector3 position) {
  Slot* s = Slot::GetSlot(x, y);
  // Tested before the copy is made, so a wrong cell leaves no stray object behind.
  if (!s) {
    eng::LogError("FieldAssistant: no cell ({}, {}) for a new '{}'", x, y, key);
    return nullptr;
  }
  eng::GameObject* go = Copy(key, position, x, y);
  Chip* c = go ? go->GetComponent<Chip>() : nullptr;
  if (!c) return nullptr;
  go->SetName(name);
  // A piece that replaces another appears where the old one is seen, so the position passed in
  // only matters for an empty cell. It has to be read before SetChip puts the new piece in.
  if (Chip* old = s->GetChip()) go->transform().SetPosition(old->transform().position());
  s->SetChip(*c);
  return c;
}

Chip* FieldAssistant::GetNewSimpleChip(int x, int y, eng::Vector3 position) {
  static constexpr std::array<int, 6> kAll{0, 1, 2, 3, 4, 5};
  const int count = field ? field->chipCount : 6;
  // The session's mask comes first, then the field's, then the plain order of ids.
  const std::array<int, 6>& mask = SessionAssistant::main ? SessionAssistant::main->colorMask
                                   : field                ? field->colorMask
                                                          : kAll;
  // The draw picks a place in the mask, not a colour: with a count of 4 and the mask {2, 0, 5, 1,
  // 3, 4}, only colours 2, 0, 5 and 1 can come. The count must not exceed the mask's six entries.
  return GetNewSimpleChip(x, y, position, mask[SessionAssistant::BoardRandom().Range(0, count)]);
}

Chip* FieldAssistant::GetNewSimpleChip(int x, int y, eng::Vector3 position, int id) {
  // Also guards the index into chipTypes below.
  if (!Chip::IsCrrectColorId(id)) {
    eng::LogError("FieldAssistant: no chip of colour {} for cell ({}, {})", id, x, y);
    return nullptr;
  }
  const std::string& colour = Chip::chipTypes[id];
  return NewPiece("SimpleChip" + colour, "Chip_" + colour, x, y, position);
}

Chip* FieldAssistant::GetNewStone(int x, int y, eng::Vector3 position) {
  return NewPiece("Stone", "Stone", x, y, position);
}

Chip* FieldAssistant::GetSugarChip(int x, int y, eng::Vector3 position) {
  return NewPiece("Sugar", "Sugar", x, y, position);
}

}  // namespace game
