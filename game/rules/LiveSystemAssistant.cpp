#include "game/rules/LiveSystemAssistant.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "game/data/Const.h"
#include "game/player/UserData.h"
#include "game/rules/SceneSingleton.h"


namespace game {

namespace {

// The kind the save gives a local time.
constexpr int kLocalKind = 2;

}  // namespace

eng::Ref<LiveSystemAssistant> LiveSystemAssistant::ins;

LiveSystemAssistant* LiveSystemAssistant::Create() {
  return CreateSceneSingleton(ins, "LiveSystemAssistant", false);
}

void LiveSystemAssistant::Start() { StartRoutine(LiveSystemRoutine(), "LiveSystemRoutine"); }

eng::Routine LiveSystemAssistant::LiveSystemRoutine() {
  while (!UserData::data) co_await eng::NextFrame{};
  for (;;) {
    CheckRefill();
    // Scaled time: the check stands still while the game is paused.
    co_await eng::WaitSeconds{1.0f};
  }
}

std::int64_t LiveSystemAssistant::NowTicks() {
  if (eng::World* world = eng::World::Current()) return eng::ToTicks(world->clock().LocalNow());
  return eng::ToTicks(eng::SystemClock().LocalNow());
}

void LiveSystemAssistant::BurnLiveA() {
  if (!UserData::data) return;
  UserData& u = *UserData::data;
  if (u.pLive >= lives_limit) u.next_live_time = SaveDate::FromTicks(NowTicks() + refilling_time, kLocalKind);
  u.pLive -= 1;
}

bool LiveSystemAssistant::CheckRefill() {
  if (!UserData::data) return false;
  UserData& u = *UserData::data;
  std::int64_t now = NowTicks();
  bool refilled = false;
  while (u.pLive < lives_limit && u.next_live_time.Ticks() <= now) {
    u.pLive += Const::CHARGE_HEART_BY_TIME;
    u.next_live_time = SaveDate::FromTicks(u.next_live_time.Ticks() + refilling_time, u.next_live_time.Kind());
    refilled = true;
    if (onUpdated) onUpdated();
  }
  // While hearts remain the countdown follows the clock, so spending the last one
  // starts a full 30 minutes.
  if (u.pLive >= lives_limit) u.next_live_time = SaveDate::FromTicks(now + refilling_time, kLocalKind);
  return refilled;
}

}  // namespace game
