#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace game {

// A panel of the page system: shown or hidden with its own clip, sampled by hand in
// unscaled time so pauses do not hold it. While a clip runs the panel counts in
// uiAnimation, the page system's own busy count.
class CPanel : public eng::ClonableComponent<CPanel> {
 public:
  static int uiAnimation;

  std::string hide;
  std::string show;
  std::string currentClip;
  eng::Ref<eng::Animation> anim;

  bool isPlaying() const { return _isPlaying; }
  void SetVisible(bool visible, bool immediate);

 protected:
  void Awake() override;
  void OnDisable() override { SetPlaying(false); }
  void OnDestroy() override { SetPlaying(false); }

 private:
  void SetPlaying(bool on);
  eng::Routine PlayClip(std::string clip, bool immediate);

  bool _isPlaying = false;
  eng::RoutineHandle routine_;
};

}  // namespace game
