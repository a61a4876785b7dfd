/*
 * Keeps one profile in memory and copies it to the device on page changes, on request and after
 * the developer controls. Nothing is written from memory until Init() or a developer control has
 * filled local_profile, so an early page event cannot replace the stored profile with a blank one.
 */
#include "game/player/ProfileAssistant.h"

#include "engine/core/World.h"
#include "game/board/ItemCounter.h"
#include "game/lobby/LevelMap.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/UIAssistant.h"

namespace game {

eng::Ref<ProfileAssistant> ProfileAssistant::main;

void ProfileAssistant::Awake() { main = this; }

void ProfileAssistant::OnEnable() {
  UIAssistant::onShowPage.Add(this, [this](const std::string& page) { TryToSaveProfile(page); });
}

// Removes by the same owner key that OnEnable() registered with.
void ProfileAssistant::OnDisable() { UIAssistant::onShowPage.Remove(this); }

void ProfileAssistant::Init() { local_profile = UserProfileUtils::ReadProfileFromDevice(); }

void ProfileAssistant::TryToSaveProfile(const std::string& /*page*/) {
  if (local_profile) UserProfileUtils::WriteProfileOnDevice(*local_profile);
}

void ProfileAssistant::SaveUserInventory() { StartRoutine(SaveNextFrame(), "SaveUserInventory"); }

eng::Routine ProfileAssistant::SaveNextFrame() {
  co_await eng::NextFrame{};
  // The profile is read after the wait, so changes made later in the calling frame are written
  // too.
  if (local_profile) UserProfileUtils::WriteProfileOnDevice(*local_profile);
}

void ProfileAssistant::RecomputeMap() {
  if (LevelMap::main) LevelMap::main->UpdateMapParameters();
}

void ProfileAssistant::ClearData() {
  local_profile = UserProfile{};
  world().settings().DeleteAll();
  UserProfileUtils::WriteProfileOnDevice(*local_profile);
  RecomputeMap();
  // The board's booster counts read the new, empty profile.
  ItemCounter::RefreshAll();
}

void ProfileAssistant::UnlockAllLevels() {
  // Starts from the stored profile, so this works even before Init() has run.
  UserProfile p = UserProfileUtils::ReadProfileFromDevice();
  p.current_level = 9999;
  UserProfileUtils::WriteProfileOnDevice(p);
  // The live copy follows, or the next page shown would write the old level back.
  local_profile = std::move(p);
  RecomputeMap();
}

void ProfileAssistant::Update() {
  // Runs each frame, so the counts shown follow the live profile.
  if (!local_profile || !DebugPanel::main) return;
  for (const auto& [itemName, count] : local_profile->inventory)
    DebugPanel::Log(itemName, "Items", std::to_string(count));
}

}  // namespace game
