#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace game {

// Clicks when its button (or blind) is tapped: its own clip when set, else the shared one
// through the rules service. The click is queued on the sound manager and sounds at the end
// of the frame.
class UiButtonSound : public eng::Component {
 public:
  eng::AudioClipHandle clipThis;
  bool soundPlay = true;

  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace game
