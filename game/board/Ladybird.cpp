/*
 * Flies a bomb piece to a board cell and crushes what is there. A piece that is set off leaves its
 * own cell, picks the cell worth most to the level's goal, claims it in the shared targetStack and
 * steers there in a routine; landing crushes the cell, drops the claim and destroys the object. A
 * mix with another piece spawns a swarm of five or ten instead, and Send launches a single one
 * from above the board. The shared liveCnt follows each object's live flag through SetLive.
 */
#include "game/board/Ladybird.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/LadybirdSteering.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SugarChip.h"
#include "game/rules/GameUtil.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>
#include <utility>

namespace game {

int Ladybird::liveCnt = 0;
std::vector<eng::Ref<Slot>> Ladybird::targetStack;

namespace {

const eng::StaticReset kReset([] {
  Ladybird::liveCnt = 0;
  Ladybird::targetStack.clear();
});

bool Claimed(const Slot& s) {
  return std::any_of(Ladybird::targetStack.begin(), Ladybird::targetStack.end(),
                     [&](const eng::Ref<Slot>& r) { return r == &s; });
}

// Claims carry no owner: KillTarget adds no second entry for a cell already claimed, so removing
// the cell's entry frees it for ChooseTarget at once.
void Unclaim(const eng::Ref<Slot>& cell) {
  auto& stack = Ladybird::targetStack;
  // Claims of cells that are gone go with it.
  stack.erase(std::remove_if(stack.begin(), stack.end(), [&](const eng::Ref<Slot>& r) { return !r || r == cell; }),
              stack.end());
}

bool HoldsSugar(const Slot& s) {
  const Chip* c = s.GetChip();
  return c && c->GetComponent<SugarChip>();
}

// What crushing the cell is worth to the level's goal.
int TargetValue(const Slot& s) {
  // With the goal Block, a blocked cell holding a plain destroyable chip is worth 1 + 20 = 21;
  // with the goal Jelly the same cell is worth 1 + 5 = 6, and 26 if it has jelly too.
  const FieldTarget goal = LevelProfile::main ? LevelProfile::main->target : FieldTarget::None;
  int value = 0;
  if (Chip* c = s.GetChip(); c && !c->destroying() && c->destroyable) {
    // A chip of powerId 4 is worth 30, so it can outweigh a goal bonus of 20.
    value += c->powerId > 0 ? Chip::GetPotencial(c->powerId) : 1;
    const SessionAssistant* session = SessionAssistant::main.get();
    // The colour test comes first so that an id failing it is never used as an index. A colour
    // whose count is down to 0 earns no bonus.
    if (goal == FieldTarget::Color && session && Chip::IsCrrectColorId(c->id) &&
        session->countOfEachTargetCount[static_cast<size_t>(c->id)] > 0)
      value += 20;
  }
  if (s.block) value += goal == FieldTarget::Block ? 20 : 5;
  if (s.jelly && goal == FieldTarget::Jelly) value += 20;
  // The bonus goes to the cell under the sugar, because ChooseTarget passes over the sugar's own
  // cell.
  if (goal == FieldTarget::SugarDrop)
    if (const Slot* above = s[Side::Top]; above && HoldsSugar(*above)) value += 20;
  return value;
}

}  // namespace

void Ladybird::SetLive(bool v) {
  // Only a change of the flag moves the count, so Awake, KillTarget and OnDestroy can set it
  // without knowing its present state.
  if (v == pLive_) return;
  pLive_ = v;
  liveCnt += v ? 1 : -1;
}

void Ladybird::Awake() {
  // Counted from birth; Start takes a piece resting in a cell off the count again.
  SetLive(true);
  BindBomb("Ladybird", "LadybirdCreate");
  RegisterMessageOf<eng::Ref<Chip>>("LadybirdsMix", [this](eng::Ref<Chip> partner) { LadybirdsMix(partner); });
}

void Ladybird::Start() {
  // A ladybird resting in a cell waits there like any piece; only one set off or made
  // outside the board's cells is on its way.
  if (chip && chip->parentSlot && !chip->destroying() && !Flying()) SetLive(false);
}

// An object destroyed in mid-flight must also give back its place in liveCnt and its claim, or
// both would outlast it.
void Ladybird::OnDestroy() {
  IBomb::OnDestroy();
  SetLive(false);
  SetMatching(false);
  Unclaim(target);
}

void Ladybird::DestroyChipFunction() {
  if (Flying()) return;
  if (StopAtBirth()) {
    if (chip && chip->parentSlot) SetLive(false);
    return;
  }
  FlyToChosenTarget();
}

void Ladybird::FlyToChosenTarget() {
  // Out of its own cell first, so it never picks the piece it is.
  if (chip) chip->ParentRemove();
  if (Slot* cell = ChooseTarget()) {
    KillTarget(*cell);
    return;
  }
  // With no cell to fly to, the object is destroyed rather than left waiting as a live ladybird.
  Release();
}

void Ladybird::Release() {
  Unclaim(target);
  target.Reset();
  world().Destroy(&gameObject());
}

void Ladybird::KillTarget(Slot& cell) {
  // A piece that rested in a cell was taken off the count, so it is counted again before it flies.
  SetLive(true);
  // A change of target gives the old claim back; the same cell keeps the claim it has.
  if (target != &cell) Unclaim(target);
  target = &cell;
  if (!Claimed(cell)) targetStack.emplace_back(&cell);
  targeting = true;
  // A flight under way needs no second routine: CoKillTarget reads target on each pass of its
  // steering loop and turns toward the new cell.
  if (Flying()) return;
  if (chip) {
    // Nothing else sets it off on the way, and the cell it leaves refills.
    chip->SetDestroying(true);
    chip->ParentRemove();
  }
  if (Slot::folder && transform().parent() != Slot::folder.get()) transform().SetParent(Slot::folder.get(), true);
  flight_ = StartRoutine(CoKillTarget(), "Ladybird.KillTarget");
}

// One pass keeps the best cells seen so far. The first free cell throws out the claimed ones
// whatever their value, and claimed cells are skipped from then on; a higher value restarts the
// list and an equal one joins it. For example, a claimed 5 followed by free cells of 1, 6 and 6
// leaves the two sixes for the draw.
Slot* Ladybird::ChooseTarget() {
  std::vector<Slot*> best;
  // Below any real value, so a cell worth 0 still enters the list.
  int bestValue = -1;
  bool bestFree = false;
  for (auto& [key, ref] : Slot::all) {
    Slot* s = ref.get();
    if (!s || HoldsSugar(*s)) continue;
    const bool free = !Claimed(*s);
    if (bestFree && !free) continue;
    const int value = TargetValue(*s);
    if (free != bestFree || value > bestValue) {
      best.clear();
      bestValue = value;
      bestFree = free;
    }
    if (value == bestValue) best.push_back(s);
  }
  if (best.empty()) return nullptr;
  return best[static_cast<size_t>(SessionAssistant::BoardRandom().Range(0, int(best.size())))];
}

bool Ladybird::Crush(int x, int y) {
  FieldAssistant* fields = FieldAssistant::main.get();
  if (!fields) return false;
  fields->BlockCrush(x, y, false, false);
  fields->JellyCrush(x, y);
  // A cell without a chip gets no score and no explosion, though its blocker and jelly have been
  // hit by now.
  if (Slot* s = Slot::GetSlot(x, y))
    if (Chip* c = s->GetChip()) {
      ScoreAndDestroy(*c);
      if (AnimationAssistant::main) AnimationAssistant::main->Explode(s->transform().position(), 3, 7);
    }
  // Tells only whether the coordinates lie on the board, not whether anything was hit.
  return x >= 0 && x < FieldAssistant::width() && y >= 0 && y < FieldAssistant::height();
}

// Names only the piece itself, since its landing cell is not chosen until it is set off.
void Ladybird::GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) {
  if (chip && !Contains(stack, *chip)) stack.emplace_back(chip);
}

// Steers to the cell, plants the seed and crushes, then plays the landing and destroys the object.
// Cells and assistants may go away during a wait, so their references are tested again afterwards.
eng::Routine Ladybird::CoKillTarget() {
  if (anim) anim->Play("LadybirdBump");
  AudioAssistant::Shot("LadybirdCreate");
  if (!directionSprite)
    if (eng::Transform* child = transform().Find("Ladybird")) directionSprite = child;
  eng::Ref<eng::Transform> pointer = directionSprite ? directionSprite : eng::Ref<eng::Transform>(&transform());
  pointer->gameObject().SetActive(true);
  // The flight starts from the pointer's present angle, so a swarm bird sets out along the random
  // heading it was given.
  LadybirdSteering steering =
      LadybirdSteering::Start(SessionAssistant::EffectRandom().Range(2.0f, 8.0f), pointer->eulerAngles().z);
  if (chip) chip->SetGravity(false);
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  for (;;) {
    // A cell that went away (the board was rebuilt) is given up for another.
    if (!target) {
      Slot* other = ChooseTarget();
      if (!other) {
        Release();
        co_return;
      }
      target = other;
      targetStack.emplace_back(other);
    }
    const eng::Vector3 at = transform().position();
    const eng::Vector3 goal = target->transform().position();
    // Tested before the move, so a ladybird already close enough stays put. The squared limit of
    // 0.1 is a distance of about 0.32.
    if (LadybirdSteering::Arrived(at, goal)) break;
    transform().SetPosition(at + steering.Step(time.deltaTime, at, goal));
    if (pointer) pointer->SetEulerAngles({0, 0, steering.heading});
    co_await eng::NextFrame{};
  }

  // Copied because the cell may be gone after the wait below, while Crush needs only its
  // coordinates.
  const int x = target->x, y = target->y;
  SessionAssistant* session = SessionAssistant::main.get();
  if (session) session->EventCounter();
  if (!seed.empty() && FieldAssistant::main)
    if (Chip* planted = FieldAssistant::main->AddPowerup(x, y, seed, -1, false)) {
      planted->can_move = false;
      // The planted power-up becomes the cell's chip and gets one frame there, so that Crush finds
      // it and sets it off.
      if (target) target->SetChip(*planted);
      co_await eng::NextFrame{};
      if (SessionAssistant::main) SessionAssistant::main->EventCounter();
    }
  Crush(x, y);
  AudioAssistant::Shot("LadybirdCrush");
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  targeting = false;
  // The claim ends with the hit, so others may choose the cell while the landing animation still
  // plays.
  Unclaim(target);
  co_await eng::WaitSeconds{0.1f};

  if (anim) anim->Play("LadybirdCrush");
  if (AnimationAssistant::main) AnimationAssistant::main->Explode(transform().position(), 5, 7);
  co_await WhileAnimating();
  // Destruction leads to OnDestroy, which lowers liveCnt, so the count stays up until the landing
  // animation is over.
  world().Destroy(&gameObject());
}

void Ladybird::LadybirdsMix(eng::Ref<Chip> secondary) {
  // The partner is hidden as the mix begins: its kind and colour are read now.
  Chip* partner = secondary.get();
  StartRoutine(LadybirdsMixRoutine(partner ? partner->chipType : std::string(), partner ? partner->id : -1),
               "Ladybird.LadybirdsMix");
}

eng::Routine Ladybird::LadybirdsMixRoutine(std::string partnerKind, int partnerColour) {
  SetMatching(true);
  if (chip) chip->destroyable = false;
  co_await eng::NextFrame{};

  // Two ladybirds make ten plain ones; any other partner makes five, each carrying the partner's
  // kind as its seed.
  const int n = partnerKind == "Ladybird" ? 10 : 5;
  const int own = chip && Chip::IsCrrectColorId(chip->id) ? chip->id : 0;
  // A partner without a usable colour leaves both choices at own, which is itself 0 when this
  // piece has no usable colour.
  const int other = Chip::IsCrrectColorId(partnerColour) ? partnerColour : own;
  const eng::Vector3 from =
      chip && chip->parentSlot ? chip->parentSlot->transform().position() : transform().position();
  std::vector<eng::Ref<Ladybird>> swarm;
  for (int i = 0; i < n; ++i) {
    const int colour = SessionAssistant::BoardRandom().Value() > 0.5f ? own : other;
    eng::GameObject* go =
        ContentAssistant::main ? ContentAssistant::main->GetItem("Ladybird" + Chip::chipTypes[size_t(colour)]) : nullptr;
    Ladybird* bird = go ? go->GetComponent<Ladybird>() : nullptr;
    if (!bird) continue;
    // Parent first, so that the position and scale set next hold under the new parent.
    if (Slot::folder) go->transform().SetParent(Slot::folder.get(), false);
    go->transform().SetPosition(from);
    go->transform().SetLocalScale(eng::Vector3::One());
    if (eng::Transform* pointer = go->transform().Find("Ladybird"))
      pointer->SetLocalEulerAngles({0, 0, SessionAssistant::EffectRandom().Range(0.0f, 360.0f)});
    if (partnerKind != "Ladybird") bird->seed = partnerKind;
    swarm.emplace_back(bird);
  }

  if (chip) chip->Minimize();
  // Waiting for the birds one after another takes only as long as the slowest; a bird destroyed
  // meanwhile drops out through its emptied reference.
  for (const eng::Ref<Ladybird>& bird : swarm)
    while (bird && bird->anim && bird->anim->isPlaying()) co_await eng::NextFrame{};
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  SetMatching(false);
  if (chip) chip->HideChip(false);
}

eng::Vector3 Ladybird::LaunchPoint() {
  FieldAssistant* fields = FieldAssistant::main.get();
  const int w = FieldAssistant::width(), h = FieldAssistant::height();
  if (!fields || w == 0 || h == 0) return {};
  // The mean of the row's two end cells is its centre for even widths too, where no cell lies in
  // the middle.
  const eng::Vector3 top = (fields->SlotPosition(0, h - 1) + fields->SlotPosition(w - 1, h - 1)) * 0.5f;
  return top + eng::Vector3{0, 2 * fields->slotoffset, 0};
}

Ladybird* Ladybird::Send(Slot* cell) {
  ContentAssistant* registry = ContentAssistant::main.get();
  const std::string key = "Ladybird" + Chip::chipTypes[static_cast<size_t>(GameUtil::HeroIdxToJelliId(2))];
  eng::GameObject* go = registry ? registry->GetItem(key, LaunchPoint()) : nullptr;
  Ladybird* bird = go ? go->GetComponent<Ladybird>() : nullptr;
  if (!bird) return nullptr;
  // A given cell is accepted even when it is claimed or holds sugar; only ChooseTarget makes those
  // tests.
  if (cell)
    bird->KillTarget(*cell);
  else
    bird->FlyToChosenTarget();
  return bird;
}

}  // namespace game
