#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/player/UserProfile.h"

#include <optional>
#include <string>

namespace game {

// Holds the live board profile: read at lobby start-up, written back whenever a page of
// the page system is shown and after the booster store changes counts.
class ProfileAssistant : public eng::Component {
 public:
  static eng::Ref<ProfileAssistant> main;

  std::optional<UserProfile> local_profile;

  void Init();
  void TryToSaveProfile(const std::string& page);
  // Writes one frame later, so several changes in one frame make one write.
  void SaveUserInventory();
  // Developer controls.
  void ClearData();
  void UnlockAllLevels();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  eng::Routine SaveNextFrame();
  static void RecomputeMap();
};

}  // namespace game
