/*
 * Exchanges pieces between cells, either at once or as a routine spread over frames, and also
 * teleports and pushes them. A player's swap moves the two pieces on screen first, then exchanges
 * their cells, and keeps the exchange only if it makes a match or is forced; otherwise it plays
 * backwards and is undone. While it runs, swaping blocks a second swap and the session's animate
 * counter is raised. Routines hold references to the pieces and test them after each wait, since a
 * piece may vanish between frames.
 */
#include "game/board/AnimationAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "game/audio/AudioAssistant.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/UnitManager.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <cmath>

namespace game {

eng::Ref<AnimationAssistant> AnimationAssistant::main;

AnimationAssistant* AnimationAssistant::Create() {
  if (main) return main.get();
  eng::World* w = eng::World::Current();
  return w ? w->CreateObject("AnimationAssistant")->AddComponent<AnimationAssistant>() : nullptr;
}

void AnimationAssistant::Awake() { main = this; }

void AnimationAssistant::OnDestroy() {
  // A newer instance may have taken over main in its Awake; it must not be cleared by the older
  // one leaving.
  if (main == this) main.Reset();
}

namespace {

// Without a roster (a board on its own) there is no battle to lose heroes in.
bool AnyHeroAlive() { return !UnitManager::ins || UnitManager::ins->GetCountLiveHero() > 0; }

bool HasBlock(const Chip& c) { return c.parentSlot && c.parentSlot->slot && c.parentSlot->slot->block; }

// Adds line and square matches, so a piece in both is counted twice. The caller only asks whether
// the sum is above 0.
int MatchCount(SlotForChip* holder) {
  if (!holder) return 0;
  int n = 0;
  if (auto s = holder->MatchAnaliz()) n += s->count;
  if (auto s = holder->MatchSquareAnaliz()) n += s->count;
  return n;
}

// Puts a piece exactly on its holder, so the fall code sees it resting.
void Settle(Chip& c) { c.transform().SetLocalPosition({}); }

}  // namespace

// Zero at the start, about 0.2 at t = 0.5 and nearly zero at t = 1, as 3.14 is slightly under pi.
float AnimationAssistant::ArcOffset(float t) { return std::sin(3.14f * t) * kArcHeight; }

// Only the cheap checks are made here; turn, moves, blockers and heroes are checked when the
// routine starts.
void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, bool force) {
  SessionAssistant* session = SessionAssistant::main.get();
  if (!session || !session->isPlaying || swapLock) return;
  StartRoutine(SwapTwoItemRoutine(a, b, force), "AnimationAssistant.SwapTwoItem");
}

void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) { ExchangeNow(a, b, true); }

void AnimationAssistant::ShuffleSwapNow(Chip* a, Chip* b) { ExchangeNow(a, b, false); }

bool AnimationAssistant::ExchangeNow(Chip* a, Chip* b, bool needHero) {
  if (!a || !b || a == b || swapLock) return false;
  if (needHero && !AnyHeroAlive()) return false;
  if (HasBlock(*a) || HasBlock(*b)) return false;
  // Both holders are read before the first SetChipA, so a parentSlot changed by it cannot mislead
  // the second.
  SlotForChip* holderA = a->parentSlot.get();
  SlotForChip* holderB = b->parentSlot.get();
  if (SessionAssistant* s = SessionAssistant::main.get()) {
    a->movementID = s->GetMovementID();
    b->movementID = s->GetMovementID();
  }
  if (holderB) holderB->SetChipA(*a);
  if (holderA) holderA->SetChipA(*b);
  return true;
}

void AnimationAssistant::Explode(eng::Vector3 center, float radius, float force) {
  if (radius <= 0) return;
  // Only a piece in a cell moves by its impulse, so the cells are walked rather than every
  // component of the scene: blasts push many times a frame.
  for (const auto& [key, cell] : Slot::all) {
    Chip* c = cell ? cell->GetChip() : nullptr;
    if (!c) continue;
    eng::Vector3 d = c->transform().position() - center;
    float dist = d.Magnitude();
    if (dist > radius) continue;
    // d keeps its length, so the push is zero at the centre, peaks at a third of the radius and
    // fades to zero at the edge. With radius 3 and force 1, distance 1 gives about 0.44 and
    // distance 2 about 0.22.
    float k = (radius - dist) / radius;
    c->impulse += d * force * (k * k);
  }
}

void AnimationAssistant::TeleportChip(Chip& chip, Slot& target) {
  StartRoutine(TeleportRoutine(&chip, &target), "TeleportChip");
}

eng::Routine AnimationAssistant::TeleportRoutine(eng::Ref<Chip> chip, eng::Ref<Slot> target) {
  // The target must be empty and have gravity. Refusing before can_move is cleared leaves the
  // piece usable.
  if (!chip || !chip->parentSlot || chip->destroying() || !target || target->GetChip() || !target->gravity) co_return;
  chip->can_move = false;
  // It belongs to the target at once, while it still stands at the old place.
  target->SetChip(*chip);
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  while (chip && chip->transform().localScale().x > 0) {
    eng::Transform& t = chip->transform();
    t.SetLocalScale(eng::Vector3::MoveTowards(t.localScale(), {0, 0, 1}, 8 * time.deltaTime));
    co_await eng::NextFrame{};
  }
  if (!chip) co_return;
  // The jump to the new cell happens at zero scale, where it cannot be seen.
  chip->transform().SetLocalPosition({0, 0, 0});
  while (chip && chip->transform().localScale().x < 1) {
    eng::Transform& t = chip->transform();
    t.SetLocalScale(eng::Vector3::MoveTowards(t.localScale(), {1, 1, 1}, 12 * time.deltaTime));
    co_await eng::NextFrame{};
  }
  if (chip) chip->can_move = true;
}

eng::Routine AnimationAssistant::SwapTwoItemRoutine(eng::Ref<Chip> a, eng::Ref<Chip> b, bool force) {
  eng::Ref<SessionAssistant> session = SessionAssistant::main;
  if (!session) co_return;
  // All refusals come before animate and swaping are changed, so they have nothing to undo.
  if (session->turnOfHero <= 0 || !iteraction || swapLock || !AnyHeroAlive() || swaping) co_return;
  if (!a || !b || a->destroying() || b->destroying() || HasBlock(*a) || HasBlock(*b)) co_return;
  if (session->IsPuzzleHoldeByBattle() || !session->CanIAnimateA()) co_return;
  if (LevelProfile::main) {
    if (LevelProfile::main->limitation == Limitation::Time && session->timeLeft <= 0) co_return;
    if (LevelProfile::main->limitation == Limitation::Moves && session->movesCount() < 1) co_return;
  }
  // A non-null mix means the two types combine: a then travels onto b, which stays in place.
  const SessionAssistant::Mix* mix = SessionAssistant::Mix::FindMix(a->chipType, b->chipType);

  ++session->animate;
  swaping = true;
  bool released = false;
  // Runs at every exit below, including when a piece vanishes halfway. released tells it that the
  // mix branch has already cleared swaping, which another swap may have set again since.
  eng::ScopeExit done([this, session, &released]() {
    if (session) --session->animate;
    if (!released) swaping = false;
  });
  a->Focus();
  const eng::Vector3 posA = a->parentSlot ? a->parentSlot->transform().position() : a->transform().position();
  const eng::Vector3 posB = b->parentSlot ? b->parentSlot->transform().position() : b->transform().position();
  // The arc bends sideways for two pieces in one column and vertically otherwise.
  const eng::Vector3 normal = posA.x == posB.x ? eng::Vector3{1, 0, 0} : eng::Vector3{0, 1, 0};
  const eng::FrameTime& time = co_await eng::RoutineClock{};

  // p is elapsed seconds. Opposite offsets make the pieces pass around each other: at 0.1 of 0.2
  // seconds both are halfway, each about 0.2 off the line.
  auto place = [&](float p, float sign) {
    float t = eng::Evaluate(eng::Ease::InOutQuad, eng::math::Clamp01(p / swapDuration));
    float k = ArcOffset(t);
    a->transform().SetPosition(posA + (posB - posA) * t + normal * (k * sign));
    if (!mix) b->transform().SetPosition(posB + (posA - posB) * t - normal * (k * sign));
  };

  float p = 0;
  while (p < swapDuration) {
    place(p, 1);
    co_await eng::NextFrame{};
    if (!a || !b) co_return;
    p += time.deltaTime;
  }
  // The last drawn frame is short of the end, so the positions are set exactly.
  a->transform().SetPosition(posB);
  if (!mix) b->transform().SetPosition(posA);
  a->movementID = session->GetMovementID();
  b->movementID = session->GetMovementID();

  if (mix) {
    swaping = false;
    released = true;
    session->MixChips(*a, *b);
    co_await eng::WaitSeconds{kMixWait};
    // The session may have gone during the wait; the move and turn are charged only after it.
    if (!session) co_return;
    session->SetMovesCount(session->movesCount() - 1);
    if (BattleAssistant::main) BattleAssistant::main->ChipSwap();
    session->UseTurn();
    co_return;
  }

  SlotForChip* holderA = a->parentSlot.get();
  SlotForChip* holderB = b->parentSlot.get();
  if (!holderA || !holderB) co_return;
  // The exchange comes before the match count, which has to see the new layout. Both cells are
  // counted, as either piece may complete a match.
  holderB->SetChipA(*a);
  holderA->SetChipA(*b);
  Settle(*a);
  Settle(*b);
  int count = MatchCount(holderA) + MatchCount(holderB);

  if (count > 0 || force) {
    AudioAssistant::Shot("SwapSuccess");
    ++session->swapEvent;
    session->SetMovesCount(session->movesCount() - 1);
    session->UseTurn();
    if (BattleAssistant::main) BattleAssistant::main->ChipSwap();
    session->EventCounter();
    co_return;
  }

  AudioAssistant::Shot("SwapFailed");
  // Runs p back to 0 through the same function; the negative sign puts the return arcs on the
  // other side.
  while (p > 0) {
    place(p, -1);
    co_await eng::NextFrame{};
    if (!a || !b) co_return;
    p -= time.deltaTime;
  }
  a->transform().SetPosition(posA);
  b->transform().SetPosition(posB);
  a->movementID = session->GetMovementID();
  b->movementID = session->GetMovementID();
  // The cells stay exchanged during the way back and are restored only here.
  holderA->SetChipA(*a);
  holderB->SetChipA(*b);
  Settle(*a);
  Settle(*b);
  // The count is written back unchanged and UseTurn is not called: a failed swap is free.
  session->SetMovesCount(session->movesCount());
  session->EventCounter();
}

}  // namespace game
