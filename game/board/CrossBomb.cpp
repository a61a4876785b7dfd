/*
 * Runs the blast of a line bomb and its mixes as routines spread over several frames. They share
 * one order: find the cell, freeze the pieces in the path, wait a moment, then crush outwards one
 * distance at a time. The matching flag is raised for the length of the blast and lowered again by
 * a scope guard if a routine ends early. GetDangeredChips stands apart and only collects pieces,
 * changing nothing on the board.
 */
#include "game/board/CrossBomb.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/Branch.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/Utils.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < FieldAssistant::width() && y < FieldAssistant::height(); }

void HitOwnCell(int x, int y) {
  if (FieldAssistant* f = FieldAssistant::main.get()) {
    f->BlockCrush(x, y, false, false);
    f->JellyCrush(x, y);
  }
}

// Picture parts named after the sides they show; those a blast lacks are taken away.
void DropParts(eng::GameObject& root, const char* prefix, const std::vector<Side>& sides) {
  // With sides Left and Right, the Top and Bottom parts are destroyed; a part the picture does not
  // have is skipped.
  for (Side s : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
    if (std::find(sides.begin(), sides.end(), s) != sides.end()) continue;
    if (eng::Transform* part = root.transform().FindDeep(std::string(prefix) + SideName(s)))
      root.world().Destroy(&part->gameObject());
  }
}

}  // namespace

void CrossBomb::Awake() {
  BindBomb(type, "CreateCrossBomb");
  RegisterMessageOf<eng::Ref<Chip>>("CrossSimpleMix", [this](eng::Ref<Chip> c) { CrossSimpleMix(c); });
  RegisterMessageOf<eng::Ref<Chip>>("CrossMix", [this](eng::Ref<Chip> c) { CrossMix(c); });
  RegisterMessageOf<eng::Ref<Chip>>("LineMix", [this](eng::Ref<Chip> c) { LineMix(c); });
}


std::optional<int2> CrossBomb::LeaveCell() {
  // The cell is read before ParentRemove takes the piece out of it; the blocker and jelly are hit
  // only afterwards.
  const std::optional<int2> cell = Where();
  chip->ParentRemove();
  if (cell) HitOwnCell(cell->x, cell->y);
  return cell;
}

void CrossBomb::DestroyChipFunction() { StartRoutine(DestroyChipRoutine(), "CrossBomb.Destroy"); }
void CrossBomb::CrossSimpleMix(eng::Ref<Chip>) { StartRoutine(CrossSimpleMixRoutine(), "CrossBomb.SimpleMix"); }
void CrossBomb::CrossMix(eng::Ref<Chip>) { StartRoutine(CrossMixRoutine(), "CrossBomb.Mix"); }

void CrossBomb::LineMix(eng::Ref<Chip>) {
  // The sides must be set before DestroyChip, because the destroy routine reads them both for the
  // picture and for the rays.
  sides.assign(Utils::straightSides.begin(), Utils::straightSides.end());
  chip->DestroyChip();
}

bool CrossBomb::Freez(int x, int y) {
  if (Slot* s = Slot::GetSlot(x, y))
    if (Chip* c = s->GetChip(); c && c->destroyable && !dynamic_cast<Branch*>(s->block.get())) c->can_move = false;
  // The answer depends on the coordinates alone, so a ray carries on across holes and empty cells
  // and ends only at the edge.
  return OnBoard(x, y);
}

bool CrossBomb::Crush(int x, int y) {
  if (FieldAssistant* f = FieldAssistant::main.get()) {
    f->BlockCrush(x, y, false, true);
    f->JellyCrush(x, y);
  }
  if (Slot* s = Slot::GetSlot(x, y))
    if (Chip* c = s->GetChip()) {
      ScoreAndDestroy(*c);
      if (AnimationAssistant::main) AnimationAssistant::main->Explode(s->transform().position(), 3, 20);
    }
  return OnBoard(x, y);
}

void CrossBomb::FreezeRays(int sx, int sy, const std::vector<Side>& rays) {
  for (int d = 1;; ++d) {
    bool any = false;
    // Freez stands to the left of the || so that it runs for each ray; the other way round, the
    // first ray still on the board would keep the rest from being frozen.
    for (Side s : rays) any = Freez(sx + d * Utils::SideOffsetX(s), sy + d * Utils::SideOffsetY(s)) || any;
    if (!any) return;
  }
}

// The rays are taken by value, so the routine owns its copy across the waits.
eng::Routine CrossBomb::Blast(int sx, int sy, std::vector<Side> rays, float step) {
  for (int path = 1;; ++path) {
    int count = 0;
    for (Side s : rays) count += Crush(sx + path * Utils::SideOffsetX(s), sy + path * Utils::SideOffsetY(s));
    // From x = 2 on a board 9 wide with rays Left and Right, the right ray reaches x = 8 at path
    // 6. At path 7 both are off the board, the count is 0 and the loop ends.
    if (count == 0) break;
    co_await eng::WaitSeconds{step};
  }
  co_await eng::WaitSeconds{0.1f};
}

eng::Routine CrossBomb::DestroyChipRoutine() {
  if (StopAtBirth()) co_return;
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  // Settle on the cell first, so the blast starts from where the piece is seen.
  while (chip->parentSlot && transform().localPosition() != eng::Vector3{}) {
    transform().SetLocalPosition(eng::Vector3::MoveTowards(transform().localPosition(), {}, 10 * time.deltaTime));
    co_await eng::NextFrame{};
  }
  // Covers a routine that stops midway. The explicit call further down lowers the flag sooner,
  // before the wait for the animation.
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  DropParts(gameObject(), "Side", sides);
  if (anim) anim->Play("CrossBump");
  AudioAssistant::Shot("CrossBombCrush");
  const std::optional<int2> cell = LeaveCell();
  const int sx = cell ? cell->x : -1, sy = cell ? cell->y : -1;
  // A bomb without a cell still plays its animation and is destroyed, but blasts nothing.
  if (cell) {
    FreezeRays(sx, sy, sides);
    co_await eng::WaitSeconds{0.02f};
    co_await Blast(sx, sy, sides, 0.02f);
  }
  SetMatching(false);
  co_await WhileAnimating();
  world().Destroy(&gameObject());
}

eng::Routine CrossBomb::CrossSimpleMixRoutine() {
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  // The piece stays in its cell during this mix, and the bands at distance 0 cover that cell.
  // Freez passes over pieces that are not destroyable, so it leaves this one alone.
  chip->destroyable = false;
  CountEvent();
  eng::GameObject* effect = PlayEffect("SimpleCrossMixEffect");
  AudioAssistant::Shot("CrossBombCrush");
  const std::vector<Side> list = sides;
  if (effect) DropParts(*effect, "Wave", list);
  chip->Minimize();
  const std::optional<int2> cell = Where();
  const int sx = cell ? cell->x : -1, sy = cell ? cell->y : -1;
  co_await eng::WaitSeconds{0.1f};
  auto has = [&list](Side s) { return std::find(list.begin(), list.end(), s) != list.end(); };
  // The three cells of each listed band at distance k, in the order the blast takes them.
  auto band = [&](int k, auto&& each) {
    // For a bomb at (4, 4) and k = 2, the right band is (6, 5), (6, 4), (6, 3).
    if (has(Side::Right)) each(sx + k, sy + 1), each(sx + k, sy), each(sx + k, sy - 1);
    if (has(Side::Top)) each(sx - 1, sy + k), each(sx, sy + k), each(sx + 1, sy + k);
    if (has(Side::Left)) each(sx - k, sy + 1), each(sx - k, sy), each(sx - k, sy - 1);
    if (has(Side::Bottom)) each(sx - 1, sy - k), each(sx, sy - k), each(sx + 1, sy - k);
  };
  if (cell) {
    if (FieldAssistant* f = FieldAssistant::main.get()) {
      f->JellyCrush(sx, sy);
      f->BlockCrush(sx, sy, false, false);
    }
    // Starts at 0 to hold the pieces right beside the bomb as well, such as (sx, sy + 1) for the
    // right band.
    for (int k = 0; k <= 11; ++k) band(k, [](int x, int y) { Freez(x, y); });
    static constexpr std::array<std::pair<int, int>, 8> kRing{
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    // The count of steps is fixed, whatever the board's size, so the blast lasts 11 times 0.05 s,
    // or 0.55 s. Eleven cells reach across a board 12 wide from its edge.
    for (int i = 1; i <= 11; ++i) {
      CountEvent();
      // At distance 1 the bands overlap: right and top both hold (sx + 1, sy + 1). The ring hits
      // each of the eight neighbours once, and does so even when the bomb has only two sides. From
      // distance 2 on the bands share no cell.
      if (i == 1)
        for (auto [dx, dy] : kRing) Crush(sx + dx, sy + dy);
      else
        band(i, [](int x, int y) { Crush(x, y); });
      for (Side s : sides)
        if (Slot* n = Slot::GetSlot(sx + i * Utils::SideOffsetX(s), sy + i * Utils::SideOffsetY(s)))
          if (AnimationAssistant::main) AnimationAssistant::main->Explode(n->transform().position(), 3, 10);
      co_await eng::WaitSeconds{0.05f};
    }
  }
  SetMatching(false);
  chip->HideChip(false);
}

eng::Routine CrossBomb::CrossMixRoutine() {
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  chip->destroyable = false;
  CountEvent();
  PlayEffect("CrossMixEffect");
  AudioAssistant::Shot("CrossBombCrush");
  chip->Minimize();
  const std::optional<int2> cell = LeaveCell();
  const int sx = cell ? cell->x : -1, sy = cell ? cell->y : -1;
  if (cell) {
    // The rays leave the board at different distances, and Blast goes on until the last one is
    // out.
    const std::vector<Side> rays(Utils::allSides.begin(), Utils::allSides.end());
    FreezeRays(sx, sy, rays);
    co_await eng::WaitSeconds{0.05f};
    co_await Blast(sx, sy, rays, 0.05f);
  }
  SetMatching(false);
  chip->HideChip(false);
}

void CrossBomb::GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) {
  const std::optional<int2> cell = Where();
  // This check ends the recursion: two cross bombs in one row would otherwise keep asking each
  // other for their lists.
  if (Contains(stack, *chip) || !cell) return;
  stack.emplace_back(chip.get());
  const int w = FieldAssistant::width(), h = FieldAssistant::height();
  for (int x = 0; x < w; ++x)
    if (Slot* s = x != cell->x ? Slot::GetSlot(x, cell->y) : nullptr)
      if (Chip* c = s->GetChip()) c->GetDangeredChips(stack);
  for (int y = 0; y < h; ++y)
    if (Slot* s = y != cell->y ? Slot::GetSlot(cell->x, y) : nullptr)
      if (Chip* c = s->GetChip()) c->GetDangeredChips(stack);
}

}  // namespace game
