/*
 * Sends a ball from a cleared chip to the matching hero's icon and adds points to that hero's bank
 * on landing. UiPowerBall creates the ball from its template and passes on its curves;
 * ItemPowerBall places itself and runs Flight, which aims, moves, waits, banks and destroys the
 * ball. The points are worked out on landing, not at launch, so the hero's state at that moment
 * decides what is banked.
 */
#include "game/battle/PowerBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/board/Chip.h"
#include "game/rules/GameUtil.h"

namespace game {

eng::Ref<UiPowerBall> UiPowerBall::ins;

namespace {
// Heroes 1 to 6: red, yellow, green, orange, purple, blue.
constexpr eng::Color kHeroBall[6] = {{0.93f, 0.26f, 0.24f, 1}, {0.98f, 0.84f, 0.22f, 1}, {0.36f, 0.82f, 0.30f, 1},
                                     {0.98f, 0.56f, 0.16f, 1}, {0.70f, 0.36f, 0.90f, 1}, {0.27f, 0.56f, 0.96f, 1}};
constexpr eng::Color kDeadBall{0.55f, 0.55f, 0.55f, 1};
}  // namespace

// Death wins over the hero number. A living hero 1 takes entry 0 and hero 6 entry 5; a number
// outside 1 to 6 gives white rather than reading past the table.
eng::Color ItemPowerBall::BallColor(int hero, bool alive) {
  if (!alive) return kDeadBall;
  return hero >= 1 && hero <= 6 ? kHeroBall[hero - 1] : eng::Color::White();
}

void ItemPowerBall::Play(eng::Vector3 chipWorld, int colorId, int jellyScore) {
  const BattleHooks* hooks = BattleAssistant::main ? &BattleAssistant::main->hooks() : nullptr;
  const eng::Vector3 start = hooks ? hooks->BallStart(chipWorld) : chipWorld;
  // The ball takes its parent's depth, so it flies in the parent's plane whatever depth the chip
  // had. The position must be set before Flight starts, which reads its starting point from the
  // transform.
  const float depth = transform().parent() ? transform().parent()->position().z : start.z;
  transform().SetPosition({start.x, start.y, depth});
  const int hero = GameUtil::JelliIdToHeroId(colorId);
  StartRoutine(Flight(hero, jellyScore), "ItemPowerBall.Flight");
}

eng::Routine ItemPowerBall::Flight(int hero, int jellyScore) {
  BattleUnit* unit = UnitManager::ins ? UnitManager::ins->GetHero(hero) : nullptr;
  const BattleHooks* hooks = BattleAssistant::main ? &BattleAssistant::main->hooks() : nullptr;
  std::optional<eng::Vector3> icon = hooks ? hooks->HeroIconPosition(hero) : std::nullopt;
  // The target is the hero's icon, else the hero itself, else the ball's own place, so a ball
  // without a target still runs its full time and is destroyed.
  eng::Vector3 to = icon ? *icon : unit ? unit->transform().position() : transform().position();
  // The jitter draws from the cosmetic generator, so the spread of the balls takes no numbers from
  // another one.
  eng::Random& r = world().cosmeticRandom();
  to.x += r.Range(-kTargetJitter, kTargetJitter);
  to.y += r.Range(-kTargetJitter, kTargetJitter);
  to.z = transform().position().z;
  endPos = to;
  if (spr) spr->color = BallColor(hero, unit && unit->isLive);

  eng::Transform& t = transform();
  const eng::Vector3 from = t.position();
  eng::Ref<eng::Transform> self = &t;
  // Each axis has its own tween and ease, which bends the path. Both setters read the current
  // position and change one coordinate; writing a whole stored position would undo the other axis.
  auto ty = eng::tween::Value(*this, from.y, to.y, kFlightTime, [self](float y) {
    if (!self) return;
    eng::Vector3 p = self->position();
    p.y = y;
    self->SetPosition(p);
  });
  ty->SetEase(curveY);
  auto tx = eng::tween::Value(*this, from.x, to.x, kFlightTime, [self](float x) {
    if (!self) return;
    eng::Vector3 p = self->position();
    p.x = x;
    self->SetPosition(p);
  });
  tx->SetEase(curveX);
  co_await eng::WaitSeconds{kFlightTime};

  // Balls that land on a dead hero bank nothing.
  unit = UnitManager::ins ? UnitManager::ins->GetHero(hero) : nullptr;
  // The hero was looked up again after the wait, as it may have died or been removed during the
  // flight.
  if (unit && unit->isLive && ScoreToDamage::ins) {
    const bool bonus = hooks && BattleAssistant::main && BattleAssistant::main->hooks().IsBonusStarted();
    // In the bonus phase the jelly score is banked as it is, otherwise times the hero's attack: a
    // score of 3 with attack 20 banks 60, or 3 in the bonus.
    ScoreToDamage::ins->AddDamageA(hero, bonus ? jellyScore : jellyScore * unit->atk);
    if (BattleAssistant::main) BattleAssistant::main->hooks().RefreshHeroIcon(hero);
  }
  world().Destroy(&gameObject());
}

void UiPowerBall::Awake() {
  ins = this;
  if (!tn) tn = &transform();
  // A template that is already set is kept, and with none available CreateA makes no balls.
  if (!goResPowerBall && world().resources().HasTemplate(kBallTemplate))
    goResPowerBall = world().resources().LoadTemplate(kBallTemplate);
}

void UiPowerBall::CreateA(eng::Vector3 position, const Chip& chip, int jellyScore) {
  CreateA(position, chip.id, jellyScore);
}

void UiPowerBall::CreateA(eng::Vector3 position, int colorId, int jellyScore) {
  // Only colour ids 0 to 5 make a ball; other ids are dropped before anything is created.
  if (colorId < 0 || colorId > 5 || !goResPowerBall) return;
  eng::GameObject* go = world().resources().Instantiate(goResPowerBall, tn ? tn.get() : &transform());
  if (!go) return;
  go->SetActive(true);
  auto* ball = go->GetComponent<ItemPowerBall>();
  if (!ball) ball = go->AddComponent<ItemPowerBall>();
  // The curves have to be in place before Play, because the flight it starts hands them to its
  // tweens.
  ball->curveX = curveX;
  ball->curveY = curveY;
  ball->Play(position, colorId, jellyScore);
}

}  // namespace game
