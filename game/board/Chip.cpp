/*
 * Moves a board piece to its cell and starts its destruction. Update works in one of two ways: a
 * pushed piece swings back to its holder on its impulse, and otherwise a piece away from its
 * holder falls towards it with growing speed. While it moves, the piece is counted once in the
 * session's gravity counter, so move and SetGravity have to change together. DestroyChip only
 * raises the flag and sends DestroyChipFunction, which the piece's kind answers.
 */
#include "game/board/Chip.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/BlockInterface.h"
#include "game/board/IBomb.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/Utils.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>
#include <cmath>

namespace game {

const std::array<eng::Color, 6> Chip::colors = {
    eng::Color{0.75f, 0.3f, 0.3f, 1},  eng::Color{0.3f, 0.75f, 0.3f, 1},  eng::Color{0.3f, 0.5f, 0.75f, 1},
    eng::Color{0.75f, 0.75f, 0.3f, 1}, eng::Color{0.75f, 0.3f, 0.75f, 1}, eng::Color{0.75f, 0.6f, 0.3f, 1}};
const std::array<std::string, 6> Chip::chipTypes = {"Red", "Green", "Blue", "Yellow", "Purple", "Orange"};

// A new piece counts as falling from the start; Update ends that once it finds the piece at rest
// on its holder.
void Chip::Awake() {
  velocity = 1;
  anim = GetComponent<eng::Animation>();
  move = true;
  SetGravity(true);
  RegisterMessage("OnHit", [this]() { OnHit(); });
}

void Chip::OnDisable() {
  // A piece disabled in mid-fall gives its count back here, or the session's counter would stay
  // raised.
  SetGravity(false);
  if (SessionAssistant::main) SessionAssistant::main->AddToSkillReadyByChipA(*this);
}

void Chip::SetDestroying(bool v) {
  if (v && SessionAssistant::main) SessionAssistant::main->AddToSkillReadyByChipA(*this);
  pDestroying_ = v;
}

void Chip::SetGravity(bool v) {
  // Repeats must not count twice: true, true, false adds 1 and takes 1 away.
  if (v == mGravity_) return;
  mGravity_ = v;
  if (SessionAssistant::main) SessionAssistant::main->gravity += v ? 1 : -1;
}

// Needs a parentSlot; callers check for it first.
eng::Vector3 Chip::HolderPosition() const { return parentSlot->transform().position(); }

bool Chip::IsMatcheble() const {
  if (id < 0 || destroying()) return false;
  // When nothing on the board is falling, colour and the destroying flag are enough. The stricter
  // tests below matter only while something moves.
  if (!SessionAssistant::main || SessionAssistant::main->gravity == 0) return true;
  if (move || !parentSlot) return false;
  if (!AtHolder() || velocity != 0 || chipType == "SugarChip") return false;
  const Slot* cell = parentSlot->slot.get();
  if (!cell) return true;
  for (Side s : Utils::straightSides) {
    const Slot* n = (*cell)[s];
    // A neighbour that takes pieces, has no shadow and stands empty is a hole, so the surroundings
    // have not settled yet.
    if (n && n->gravity && !n->GetShadow() && !n->GetChip()) return false;
  }
  return true;
}

void Chip::DestroyChip() {
  if (!destroyable || destroying()) return;
  // A blocker takes the hit in the piece's place: the piece survives and is not flagged.
  if (parentSlot && parentSlot->slot && parentSlot->slot->block) {
    parentSlot->slot->block->BlockCrush(false);
    return;
  }
  // Raised before the message, so that a second DestroyChip during the handling returns at once.
  SetDestroying(true);
  world().SendMessage(gameObject(), "DestroyChipFunction", {}, false);
}

void Chip::GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) {
  // The list doubles as the record of visited pieces; without this test two bombs that reach each
  // other would recurse for ever.
  for (const auto& c : stack)
    if (c == this) return;
  if (powerId == 0) {
    stack.emplace_back(this);
    return;
  }
  // The ultra colour bomb and other numbers add nothing here.
  if (powerId >= 1 && powerId <= 5)
    if (auto* bomb = GetComponent<IBomb>()) bomb->GetDangeredChips(stack);
}

void Chip::OnHit() { AudioAssistant::Shot("ChipHit"); }

void Chip::ParentRemove() {
  if (!parentSlot) return;
  // The holder may already have another piece, and that link must stay.
  if (parentSlot->chip == this) parentSlot->chip.Reset();
  parentSlot.Reset();
}

void Chip::HideChip(bool /*collection*/) {
  if (destroying()) return;
  SetDestroying(true);
  // The cell is free at once while the piece still shrinks. Update then sees no holder, and the
  // destroying flag keeps it from calling DestroyChip.
  ParentRemove();
  StartRoutine(HidingRoutine(), "Chip.Hide");
}

void Chip::Minimize() { StartRoutine(ShrinkRoutine(), "Chip.Minimize"); }

void Chip::Flashing(int eventCount) { StartRoutine(FlashingRoutine(eventCount), "Chip.Flashing"); }

void Chip::Focus() {
  if (anim) anim->Play("Focus");
}

void Chip::Swap(Chip& chip, Side side) {
  if (!chip.parentSlot || !AnimationAssistant::main) return;
  Slot* neighbour = (*chip.parentSlot)[side];
  if (!neighbour) return;
  AnimationAssistant::main->SwapTwoItem(&chip, neighbour->GetChip(), false);
}

eng::Routine Chip::ShrinkRoutine() {
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  // The exact comparison works because MoveTowards stops on its target instead of passing it.
  while (transform().localScale().x != 0) {
    transform().SetLocalScale(eng::Vector3::MoveTowards(transform().localScale(), {}, 6 * time.deltaTime));
    co_await eng::NextFrame{};
  }
}

eng::Routine Chip::HidingRoutine() {
  co_await ShrinkRoutine();
  world().Destroy(&gameObject());
}

eng::Routine Chip::FlashingRoutine(int eventCount) {
  if (anim) anim->Play("Flashing");
  while (SessionAssistant::main && SessionAssistant::main->eventCount == eventCount) co_await eng::NextFrame{};
  if (!anim) co_return;
  // End on the start of a cycle so the flash never cuts off mid-glow.
  while (true) {
    eng::ClipState* st = anim->State("Flashing");
    // For a clip of 1 s, a time of 3.05 leaves 0.05 and ends the wait, while 3.5 waits for the
    // next cycle. A missing or empty clip ends it too.
    if (!st || st->Length() <= 0 || std::fmod(st->time, static_cast<double>(st->Length())) <= 0.1) break;
    co_await eng::NextFrame{};
  }
  // The rewound clip gets one more frame to show its first pose before it is stopped.
  if (eng::ClipState* st = anim->State("Flashing")) st->time = 0;
  co_await eng::NextFrame{};
  anim->Stop("Flashing");
}

eng::Vector3 Chip::OffsetFromHolder() const {
  const eng::Transform& t = transform();
  if (t.parent() == &parentSlot->transform()) return t.localPosition();
  return t.position() - HolderPosition();
}

void Chip::SetOffsetFromHolder(eng::Vector3 v) {
  eng::Transform& t = transform();
  if (t.parent() == &parentSlot->transform())
    t.SetLocalPosition(v);
  else
    t.SetPosition(HolderPosition() + v);
}

bool Chip::AtHolder() const {
  if (!parentSlot) return false;
  eng::Vector3 o = OffsetFromHolder();
  // Depth is left out: a piece may differ from its holder in z and still be at rest.
  return o.x == 0 && o.y == 0;
}

void Chip::Update() {
  if (!parentSlot) {
    if (!destroying()) DestroyChip();
    return;
  }
  SessionAssistant* session = SessionAssistant::main.get();
  if (!session || !session->isPlaying) return;
  const float dt = world().time().deltaTime;
  eng::Transform& t = transform();

  if (impulse != eng::Vector3{}) {
    // A z of -1 marks that no push is under way; the first frame of a push stores the holder's
    // position as the anchor.
    if (impulsParent.z == -1) {
      if (!move) SetGravity(true);
      move = true;
      impulsParent = HolderPosition();
    }
    // 36 is the square of the limit 6, so an impulse of length 8 is cut to 6.
    if (impulse.SqrMagnitude() > 36) impulse = impulse.Normalized() * 6;
    eng::Vector3 p = t.position() + impulse * dt;
    p += (impulsParent - p) * dt;
    t.SetPosition(p);
    // With dt 0.02, an impulse of 5 and the piece 0.1 past the anchor, these steps give 4.9, then
    // 4.6, then about 4.05.
    impulse -= impulse * dt;
    impulse -= (p - impulsParent) * 3;
    impulse *= (1 - 6 * dt);
    // Both near and slow are required, so a piece that swings fast through the anchor keeps going.
    if (eng::Vector3::Distance(p, impulsParent) < 2 * dt && impulse.Magnitude() < 2) {
      impulse = {};
      SetOffsetFromHolder({});
      impulsParent.z = -1;
      if (move) {
        world().SendMessage(gameObject(), "OnHit", {}, false);
        SetGravity(false);
      }
      move = false;
    }
    return;
  }

  // While matches break, a resting piece may not start to fall, but one already moving goes on.
  if (destroying() || !session->CanIGravity() || !can_move || (session->matching > 0 && !move)) return;
  moveVector.x = 0;
  moveVector.y = 0;
  if (!AtHolder()) {
    if (!move) {
      move = true;
      SetGravity(true);
      velocity = 3;
    }
    // From 3, at an acceleration of 20, the limit of 17 is reached after 0.7 s.
    velocity = std::min(velocity + acceleration * dt, velocityLimit);
    lastPosition = t.position();
    // Positions are kept relative to the holder so that arriving is an exact comparison.
    eng::Vector3 o = OffsetFromHolder();
    // An axis closer than one frame's step snaps to zero: at velocity 10 and dt 0.02, anything
    // under 0.2.
    if (std::fabs(o.x) < velocity * dt) o.x = 0;
    if (std::fabs(o.y) < velocity * dt) o.y = 0;
    SetOffsetFromHolder(o);
    if (o.x == 0 && o.y == 0) {
      // The message can change or clear parentSlot, so the old holder is kept for comparison.
      SlotForChip* holder = parentSlot.get();
      world().SendMessage(holder->gameObject(), "GravityReaction", {}, true);
      if (!parentSlot) return;
      // Handed on to the next cell: go on smoothly from where this frame began.
      if (parentSlot.get() != holder) t.SetPosition(lastPosition);
      o = OffsetFromHolder();
    }
    if (o.x < 0) moveVector.x = 10;
    if (o.x > 0) moveVector.x = -10;
    if (o.y < 0) moveVector.y = 10;
    if (o.y > 0) moveVector.y = -10;
    // Normalizing keeps a diagonal fall at the same speed as a straight one.
    moveVector = moveVector.Normalized() * velocity;
    SetOffsetFromHolder(o + moveVector * dt);
  } else if (move) {
    // Reached the frame after arrival, so a piece handed on from cell to cell lands only once, in
    // the last one.
    velocity = 0;
    move = false;
    movementID = session->GetMovementID();
    world().SendMessage(gameObject(), "OnHit", {}, false);
    SetGravity(false);
  }
}

}  // namespace game
