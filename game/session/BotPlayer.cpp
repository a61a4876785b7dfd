#include "game/session/BotPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/app/LevelShortcut.h"
#include "engine/ui/UIRoot.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UiHeroIcon.h"
#include "game/battle/UiItemHeroIcon.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/ControlAssistant.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SugarChip.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionAssistant.h"
#include "game/session/SessionLinks.h"
#include "game/session/UiMissionDesc.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace game {

eng::Ref<BotPlayer> BotPlayer::ins;

BotPlayer* BotPlayer::Create(eng::World& world, int level) {
  eng::GameObject* go = world.CreateObject("BotPlayer");
  world.DontDestroyOnLoad(go);
  auto* bot = go->AddComponent<BotPlayer>();
  bot->level = level;
  return bot;
}

BotPlayer* BotPlayer::Begin(eng::World& world, int level) {
  LevelShortcut::Create(world, level)->openOnRecord = true;
  return Create(world, level);
}

void BotPlayer::Awake() {
  ins = this;
  createdUnscaled_ = world().time().unscaledTime;
}

void BotPlayer::OnDestroy() {
  if (ins == this) ins.Reset();
}

const char* BotPlayer::OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::Playing: return "playing";
    case Outcome::Win: return "win";
    case Outcome::Loss: return "loss";
    case Outcome::Stuck: return "stuck";
  }
  return "playing";
}

std::string BotPlayer::Line() const {
  char buf[160];
  std::snprintf(buf, sizeof buf, "level %d: %s, score %d, %lld frames, %.2f s", level, OutcomeName(outcome), score,
                static_cast<long long>(frames), seconds);
  return buf;
}

const Move* BotPlayer::Best(const std::vector<Move>& moves) {
  const Move* best = nullptr;
  for (const Move& m : moves)
    if (!best || m.potencial > best->potencial) best = &m;
  return best;
}

void BotPlayer::Finish(Outcome o) {
  outcome = o;
  const eng::FrameTime& t = world().time();
  frames = t.frameCount - startFrame_;
  seconds = t.time - startTime_;
}

// Nothing busy, no battle holding the board, no shuffle, no offer open, and no piece moved
// for kQuietFrames frames in a row.
bool BotPlayer::Quiet() {
  SessionAssistant& s = *SessionAssistant::main;
  const AnimationAssistant* anim = AnimationAssistant::main.get();
  const bool still = s.CanIWait() && !s.IsPuzzleHoldeByBattle() && s.animate == 0 && s.matching == 0 &&
                     s.gravity == 0 && !s.suffleActive && !s.wait && anim && !anim->swapLock && anim->iteraction &&
                     !anim->swaping && !GameSystem::IsInputBlock() && s.lastMovementId == lastMovementId_;
  lastMovementId_ = s.lastMovementId;
  quiet_ = still ? quiet_ + 1 : 0;
  return quiet_ >= kQuietFrames;
}

namespace {
eng::Vector2 ScreenOf(const eng::Camera& cam, int x, int y) {
  const Slot* slot = Slot::GetSlot(x, y);
  if (!slot) return {};
  const eng::Vector3 p = cam.WorldToScreenPoint(slot->transform().position());
  return {p.x, p.y};
}
}  // namespace

// A finger where the board takes touches, the mouse elsewhere, as the player's own would be.
eng::PointerKind BotPlayer::Pointer() {
  const bool touch = ControlAssistant::main && ControlAssistant::main->isMobilePlatform;
  return touch ? eng::PointerKind::Touch : eng::PointerKind::Mouse;
}

void BotPlayer::StartDrag(const Move& move) {
  const eng::Camera* cam = ControlAssistant::main ? ControlAssistant::main->controlCamera.get() : nullptr;
  if (!cam) return;
  dragFrom_ = ScreenOf(*cam, move.fromX, move.fromY);
  const eng::Vector2 other = ScreenOf(*cam, move.toX, move.toY);
  eng::Vector2 dir{other.x - dragFrom_.x, other.y - dragFrom_.y};
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  if (len <= 0) return;
  // A little past the shortest drag the board takes, straight at the neighbour.
  const float reach = ControlAssistant::kDragShare * float(world().app().screenHeight) + 8;
  dragTo_ = {dragFrom_.x + dir.x / len * reach, dragFrom_.y + dir.y / len * reach};
  turnsBeforeDrag_ = SessionAssistant::main->turnOfHero;
  swapEventBeforeDrag_ = SessionAssistant::main->swapEvent;
  dragStep_ = 1;
  ++swaps;
  tappedSinceSwap_ = false;
  StepDrag();
}

void BotPlayer::StepDrag() {
  const eng::PointerKind kind = Pointer();
  eng::Input& in = world().input();
  switch (dragStep_) {
    case 1: in.InjectPointer({kind, 0, eng::PointerPhase::Began, dragFrom_}); break;
    case 2: in.InjectPointer({kind, 0, eng::PointerPhase::Moved, dragTo_}); break;
    case 3: in.InjectPointer({kind, 0, eng::PointerPhase::Ended, dragTo_}); break;
    default: break;
  }
  dragStep_ = dragStep_ >= 3 ? 0 : dragStep_ + 1;
}

UiItemHeroIcon* BotPlayer::ReadyIcon() {
  const UiHeroIcon* bar = UiHeroIcon::ins.get();
  if (!bar || !bar->dicUiItemHeroIcon) return nullptr;
  for (const auto& [hero, ref] : *bar->dicUiItemHeroIcon) {
    UiItemHeroIcon* icon = ref.get();
    if (!icon || !icon->gameObject().activeInHierarchy()) continue;
    const BattleUnit* unit = icon->battleUnit.get();
    if (unit && unit->isLive && unit->IsSkillReady()) return icon;
  }
  return nullptr;
}

bool BotPlayer::TapIcon(const UiItemHeroIcon& icon) {
  const eng::UIRoot* root = icon.gameObject().GetComponentInParent<eng::UIRoot>();
  const eng::Camera* cam = root ? root->camera() : nullptr;
  if (!cam) return false;
  const eng::Vector3 at = cam->WorldToScreenPoint(icon.transform().position());
  world().input().InjectTap({at.x, at.y}, Pointer());
  return true;
}

bool BotPlayer::PickLadybirdTarget() {
  // Sent, it flies on its own; before that the board waits for a cell.
  if (!GameSystem::ladyBirdTime || SessionLinks::LiveLadybirds() > 0) return false;
  const int64_t frame = world().time().frameCount;
  if (ladybirdTapFrame_ >= 0 && frame - ladybirdTapFrame_ < kLadybirdRetryFrames) return true;
  const eng::Camera* cam = ControlAssistant::main ? ControlAssistant::main->controlCamera.get() : nullptr;
  if (!cam) return true;
  // A candy cannot be picked; any other piece can. The cells go in key order, so a run repeats.
  std::vector<const Slot*> cells;
  for (const auto& [key, ref] : Slot::all)
    if (const Slot* slot = ref.get(); slot && slot->GetChip() && !slot->GetChip()->GetComponent<SugarChip>())
      cells.push_back(slot);
  if (cells.empty()) return true;
  const Slot* target = cells[static_cast<size_t>(ladybirdTaps_) % cells.size()];
  const eng::Vector2 at = ScreenOf(*cam, target->x, target->y);
  world().input().InjectTap(at, Pointer());
  ++ladybirdTaps_;
  ladybirdTapFrame_ = frame;
  return true;
}

void BotPlayer::Update() {
  if (done()) return;
  // The offers answer at once while a bot plays.
  if (BattleAssistant::main) BattleAssistant::main->autoAnswer = OfferAnswer();
  // The sub-mission description opens as the level starts: the bot reads it and closes it.
  if (UiMissionDesc::ins && UiMissionDesc::ins->state() == UiBase::UiState::Opend) UiMissionDesc::ins->OnBtnClose();
  SessionAssistant* s = SessionAssistant::main.get();
  const eng::FrameTime& t = world().time();
  if (!started_) {
    // The way in (lobby start-up, loading) is bounded too.
    if (t.unscaledTime - createdUnscaled_ >= stuckSeconds) Finish(Outcome::Stuck);
    if (!s || !s->isPlaying || done()) return;
    started_ = true;
    startFrame_ = t.frameCount;
    startTime_ = t.time;
    startUnscaled_ = t.unscaledTime;
  }
  if (t.time - startTime_ >= stuckSeconds || t.unscaledTime - startUnscaled_ >= stuckSeconds) {
    Finish(Outcome::Stuck);
    return;
  }
  if (!s) {
    // The level went away before its outcome was decided.
    Finish(decided_ && won_ ? Outcome::Win : Outcome::Loss);
    return;
  }
  score = s->scoreA;
  if (!decided_ && s->isBonusIntroTime) {
    decided_ = true;
    won_ = s->reachedTheTarget;
    decidedAt_ = t.time;
    endLimit_ = double(s->timeLeft) + kEndSeconds;
  }
  // After a win the bot plays on through bonus time, as a player would, until the session
  // closes the level.
  if (decided_ && (!s->isPlaying || t.time - decidedAt_ >= endLimit_)) {
    Finish(won_ ? Outcome::Win : Outcome::Loss);
    return;
  }
  if (dragStep_ > 0) {
    StepDrag();
    return;
  }
  if (PickLadybirdTarget()) return;
  if (!Quiet()) return;
  if (swaps > 0 && s->swapEvent == swapEventBeforeDrag_ && s->turnOfHero == turnsBeforeDrag_) {
    ++refused;
    swapEventBeforeDrag_ = -1;
  }
  if (s->turnOfHero <= 0) return;
  // Skills are spent only while the level is still undecided: bonus time turns taps away.
  if (!tappedSinceSwap_ && !decided_)
    if (const UiItemHeroIcon* icon = ReadyIcon(); icon && TapIcon(*icon)) {
      tappedSinceSwap_ = true;
      ++skillTaps;
      quiet_ = 0;
      return;
    }
  const std::vector<Move> moves = s->FindMoves();
  if (const Move* m = Best(moves)) {
    quiet_ = 0;
    StartDrag(*m);
  }
}

}  // namespace game
