/*
 * Flies a projectile from its owner to a point at the enemy and deals the owner's damage on
 * arrival. Attack stores the owner and starts Flight, which plays the flying clip, moves, hits,
 * plays the burst clip and destroys the object. Without an owner or a target it is destroyed with
 * no hit.
 */
#include "game/battle/RangeObjectDespawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"

namespace game {

void RangeObjectDespawn::Attack(BattleUnit& owner, float fraction, bool bySkill) {
  battleUnitOnwer = &owner;
  if (!ani) ani = gameObject().GetComponent<eng::Animation>();
  StartRoutine(Flight(fraction, bySkill), "RangeObjectDespawn.Flight");
}

eng::Routine RangeObjectDespawn::Flight(float fraction, bool bySkill) {
  if (ani) ani->Play("01");
  BattleUnit* owner = battleUnitOnwer.get();
  BattleUnit* target = owner && UnitManager::ins ? UnitManager::ins->GetEnemy(*owner) : nullptr;
  if (owner && target) {
    transform().SetPosition(owner->tnBullet ? owner->tnBullet->position() : owner->transform().position());
    // The hit point is fixed at launch, so the shot does not follow a target that moves.
    const eng::Vector3 hit = BattleAssistant::GetHitPosition(world().cosmeticRandom(), owner->transform().position(),
                                                             target->transform().position());
    auto t = eng::tween::Move(transform(), hit, kFlightTime);
    t->SetEase(eng::Ease::Linear).SetOwner(*this);
    twn = t;
    co_await eng::WaitSeconds{kFlightTime};
    float burst = 0;
    if (ani && ani->Play("02"))
      if (auto* s = ani->State("02")) burst = s->Length();
    // The owner may have gone during the flight, so it is read from the reference again. The hit
    // does not wait for the burst, whose length only delays the removal.
    if (battleUnitOnwer) battleUnitOnwer->GiveDamageA(hit, fraction, bySkill);
    if (burst > 0) co_await eng::WaitSeconds{burst};
  }
  world().Destroy(&gameObject());
}

}  // namespace game
