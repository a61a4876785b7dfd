/*
 * Runs the four in-level boosters as routines that wait for a quiet board, act on it and take one
 * item from the profile. For the spoon, finger and hand, enabling the object starts the routine
 * and the closing ShowPage ends it. The spoon and finger switch ControlAssistant off and read taps
 * themselves, while the hand leaves it on and borrows its static swap hook. The shaker starts by
 * message and is guarded by a static flag. Delays span frames, so cells and chips are held as Ref
 * and tested again before use.
 */
#include "game/board/InLevelBoosters.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/BoosterButton.h"
#include "game/board/Chip.h"
#include "game/board/ControlAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/ItemCounter.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/Utils.h"
#include "game/player/ProfileAssistant.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/CPanel.h"
#include "game/ui/UIAssistant.h"

namespace game {

bool BoosterShake::busy = false;

namespace {
const eng::StaticReset kReset([] { BoosterShake::busy = false; });

// TappedSlot still asks the controller for the touched cell while it is disabled.
void SetController(bool on) {
  if (ControlAssistant::main) ControlAssistant::main->SetEnabled(on);
}
}  // namespace

namespace booster {

eng::Routine WaitQuietBoard(float seconds) {
  // Without a session the condition stays false, so the wait doesn't end.
  auto quiet = [] { return SessionAssistant::main && SessionAssistant::main->CanIWait(); };
  co_await Utils::WaitFor(quiet, seconds);
}

Slot* TappedSlot(eng::World& world) {
  if (!ControlAssistant::main || GameSystem::IsInputBlock()) return nullptr;
  eng::Input& in = world.input();
  const bool pressed = in.GetMouseButtonDown(0) || (in.touchCount() > 0 && in.GetTouch(0).phase == eng::PointerPhase::Ended);
  return pressed ? ControlAssistant::main->GetSlotFromTouch() : nullptr;
}

eng::Routine WaitForTap(eng::World* world, bool (*takes)(Slot&, Chip*), eng::Ref<Slot>* picked) {
  // A refused tap must still wait a frame: the same press would otherwise read as new again and
  // the loop would spin without end. An accepted tap ends the wait in the same frame.
  while (!*picked) {
    Slot* s = TappedSlot(*world);
    if (s && takes(*s, s->GetChip()))
      *picked = s;
    else
      co_await eng::NextFrame{};
  }
}

void TakeItem(const std::string& itemId) {
  if (!ProfileAssistant::main || !ProfileAssistant::main->local_profile) return;
  UserProfile& profile = *ProfileAssistant::main->local_profile;
  profile.SetItem(itemId, profile.Item(itemId) - 1);
  // Comes after the write, because counters and masks read the profile again when told to refresh.
  ItemCounter::RefreshAll();
}

void ShowPage(const std::string& page) {
  if (UIAssistant::main) UIAssistant::main->ShowPage(page);
}

void PlayAt(eng::Animation* picture, eng::Vector3 at, float zDegrees) {
  if (!picture) return;
  picture->transform().SetPosition(at);
  picture->transform().SetEulerAngles({0, 0, zDegrees});
  picture->gameObject().SetActive(true);
  picture->Play();
}

void Hide(eng::Animation* picture) {
  if (picture) picture->gameObject().SetActive(false);
}

// False for a missing or hidden picture too, so the loops that wait on it end instead of hanging.
bool Playing(const eng::Ref<eng::Animation>& picture) {
  return picture && picture->gameObject().activeInHierarchy() && picture->isPlaying();
}

}  // namespace booster

// --- spoon ---

void BoosterCut::OnEnable() {
  SetController(false);
  StartRoutine(Cut(), "BoosterCut.Cut");
}

// Control returns here and not at the end of Cut, because hiding the object can end the routine at
// any of its waits.
void BoosterCut::OnDisable() { SetController(true); }

eng::Routine BoosterCut::Cut() {
  booster::Hide(spoon.get());
  co_await booster::WaitQuietBoard(0.1f);
  eng::Ref<Slot> cell;
  // A cell without a chip is accepted, so a lone blocker or jelly can be struck; a SugarChip is
  // refused.
  auto takes = [](Slot&, Chip* c) { return !(c && c->chipType == "SugarChip"); };
  co_await booster::WaitForTap(&world(), takes, &cell);
  {
    booster::PlayAt(spoon.get(), cell->transform().position(), 0);
    // The session's base routine waits while the spoon strikes.
    eng::ScopedCount<int> striking(CPanel::uiAnimation);
    co_await eng::WaitSeconds{kHitDelay};
    // The cell may have gone during the delay. The item is taken at the strike, not at the tap, so
    // leaving earlier costs nothing.
    if (cell) {
      booster::TakeItem("spoon");
      if (FieldAssistant::main) {
        FieldAssistant::main->BlockCrush(cell->x, cell->y, false, false);
        FieldAssistant::main->JellyCrush(cell->x, cell->y);
      }
      // Counted before the chip is destroyed, so a power-up born in the latest event is no longer
      // held back by its birth guard.
      if (SessionAssistant::main) SessionAssistant::main->EventCounter();
      if (Chip* c = cell->GetChip()) c->DestroyChip();
    }
    while (booster::Playing(spoon)) co_await eng::NextFrame{};
    booster::Hide(spoon.get());
  }
  // Last: leaving the page hides this object and ends the routine.
  booster::ShowPage("Field");
}

// --- finger ---

const char* BoosterFinger::PowerUpOf(float u) {
  // The bounds are cumulative: shares of 35, 35, 20 and 10 percent. A draw of 0.72 passes the
  // first two and gives ColorBomb; exactly 0.35 gives CrossBomb.
  if (u < 0.35f) return "SimpleBomb";
  if (u < 0.7f) return "CrossBomb";
  if (u < 0.9f) return "ColorBomb";
  return "RainbowHeart";
}

void BoosterFinger::OnEnable() {
  SetController(false);
  StartRoutine(Finger(), "BoosterFinger.Finger");
}

void BoosterFinger::OnDisable() { SetController(true); }

eng::Routine BoosterFinger::Finger() {
  booster::Hide(finger.get());
  co_await booster::WaitQuietBoard(0.1f);
  eng::Ref<Slot> cell;
  // A stone reads as a plain kind but has no colour for the power-up to keep: making one
  // would destroy the stone and leave nothing, so the finger waits for a coloured chip.
  auto takes = [](Slot&, Chip* c) { return c && c->chipType == "SimpleChip" && Chip::IsCrrectColorId(c->id); };
  co_await booster::WaitForTap(&world(), takes, &cell);
  AudioAssistant::Shot("MagicFinger");
  booster::PlayAt(finger.get(), cell->transform().position(), 0);
  co_await eng::WaitSeconds{kChangeDelay};
  if (cell) {
    booster::TakeItem("finger");
    // Drawn even when the cell lost its chip meanwhile, so the board's stream stays in step.
    const char* kind = PowerUpOf(SessionAssistant::BoardRandom().Value());
    // The -1 stands for no hero, and false makes AddPowerup keep the tapped chip's colour.
    if (FieldAssistant::main && cell->GetChip()) FieldAssistant::main->AddPowerup(cell->x, cell->y, kind, -1, false);
    // Counted after the power-up is made, so its birth event is already past and the next hit can
    // set it off.
    if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  }
  while (booster::Playing(finger)) co_await eng::NextFrame{};
  booster::Hide(finger.get());
  booster::ShowPage("Field");
}

// --- hand ---

float BoosterSwitch::HandAngle(Side side) {
  switch (side) {
    case Side::Top: return 180;
    case Side::Right: return 90;
    case Side::Left: return -90;
    // The remaining sides, Null included, leave the picture unturned.
    default: return 0;
  }
}

// Unlike the spoon and finger, this leaves the controller on, since the swipe has to arrive
// through it.
void BoosterSwitch::OnEnable() { StartRoutine(Switch(), "BoosterSwitch.Switch"); }

// If the page closes before a swipe, the hook would otherwise go on recording pairs instead of
// swapping them.
void BoosterSwitch::OnDisable() { ControlAssistant::swap = &Chip::Swap; }

void BoosterSwitch::Record(Chip& chip, Side side) {
  Slot* from = chip.parentSlot ? chip.parentSlot->slot.get() : nullptr;
  Slot* to = from ? (*from)[side] : nullptr;
  Chip* other = to ? to->GetChip() : nullptr;
  // A swipe towards a missing cell or an empty one records nothing, and Switch goes on waiting.
  if (!other) return;
  capture.chipA = &chip;
  capture.chipB = other;
  capture.side = side;
}

eng::Routine BoosterSwitch::Switch() {
  booster::Hide(hand.get());
  co_await booster::WaitQuietBoard(0.1f);
  // Cleared before the hook is set: a pair left from an earlier use would end the wait below at
  // once.
  capture = {};
  // The hook is static and may outlive this object, so it holds a Ref and tests it.
  eng::Ref<BoosterSwitch> self = this;
  ControlAssistant::swap = [self](Chip& chip, Side side) {
    if (self) self->Record(chip, side);
  };
  while (!capture.chipA || !capture.chipB) co_await eng::NextFrame{};
  booster::TakeItem("hand");
  // Put back as soon as a pair is caught, so a further swipe can't overwrite the capture during
  // the delay.
  ControlAssistant::swap = &Chip::Swap;
  Chip* a = capture.chipA.get();
  eng::Vector3 at = a->parentSlot ? a->parentSlot->transform().position() : a->transform().position();
  booster::PlayAt(hand.get(), at, HandAngle(capture.side));
  co_await eng::WaitSeconds{kSwapDelay};
  AnimationAssistant* swapper = AnimationAssistant::main.get();
  SessionAssistant* session = SessionAssistant::main.get();
  if (swapper && session && capture.chipA && capture.chipB) {
    // A change from false to true shows that this call started the swap. If one was already
    // running, the flag proves nothing and no move is given back.
    const bool busyBefore = swapper->swaping;
    swapper->SwapTwoItem(capture.chipA.get(), capture.chipB.get(), true);
    // The swap's own accounting spends a move and counts a swap when it completes; give them
    // back at once. A refused swap spends nothing, so nothing is given back.
    if (!busyBefore && swapper->swaping) {
      // With 10 moves left and 5 swaps counted, this makes 11 and 4, and the completed swap brings
      // them back to 10 and 5.
      --session->swapEvent;
      session->SetMovesCount(session->movesCount() + 1);
    }
  }
  while (booster::Playing(hand)) co_await eng::NextFrame{};
  booster::Hide(hand.get());
  booster::ShowPage("Field");
}

// --- shaker ---

void BoosterShake::Awake() {
  RegisterMessage("BoosterInitialize", [this] { booster = GetComponent<BoosterButton>(); });
  RegisterMessage("BoosterActivate", [this] { BoosterActivate(); });
}

void BoosterShake::BoosterActivate() {
  // The flag is shared, so a shake begun on one component refuses the others as well.
  if (busy) return;
  StartRoutine(Shake(), "BoosterShake.Shake");
}

eng::Routine BoosterShake::Shake() {
  busy = true;
  // However the shake ends, leaving the level included, the next level may shake again.
  eng::ScopeExit release([] { busy = false; });
  co_await booster::WaitQuietBoard(0.1f);
  if (SessionAssistant* session = SessionAssistant::main.get()) {
    // The session owns the shuffle, so it ends with the session.
    eng::RoutineHandle shuffle = session->StartRoutine(session->ShuffleA(true), "ShuffleA");
    co_await shuffle;
  }
  // Paid last: a shake stopped during the wait or the shuffle doesn't reach this line and costs
  // nothing.
  booster::TakeItem("shaker");
}

}  // namespace game
