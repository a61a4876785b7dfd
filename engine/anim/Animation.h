#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ObjectClipBinding.h"
#include "engine/core/Component.h"

#include <string>

namespace eng {

// The clip player of an object: named clips played, cross-faded, queued, stopped, rewound
// and sampled on the object and its children. The engine advances it once a frame after
// late update (scaled time, or unscaled when set); with autoAdvance off its owner does.
class Animation : public Component {
 public:
  bool playAutomatically = true;  // plays the default clip when the object is shown
  bool unscaledTime = false;

  void AddClip(ClipHandle clip, std::string name = {}) { player_.AddClip(std::move(clip), std::move(name)); }
  bool Play(const std::string& name) { return player_.Play(name); }
  bool Play() { return player_.Play(); }
  bool CrossFade(const std::string& name, float fadeLength = 0.3f) { return player_.CrossFade(name, fadeLength); }
  bool CrossFadeQueued(const std::string& name, float fadeLength = 0.3f) {
    return player_.CrossFadeQueued(name, fadeLength);
  }
  void Stop() { player_.Stop(); }
  void Stop(const std::string& name) { player_.Stop(name); }
  void Rewind() { player_.Rewind(); }
  void Rewind(const std::string& name) { player_.Rewind(name); }
  void Sample() { player_.Sample(); }
  bool isPlaying() const { return player_.IsPlaying(); }
  bool IsPlaying(const std::string& name) const { return player_.IsPlaying(name); }
  // Per-clip time, normalized time, speed, weight and length; null when there is no such clip.
  ClipState* operator[](const std::string& name) { return player_.State(name); }
  ClipState* State(const std::string& name) { return player_.State(name); }
  bool HasClip(const std::string& name) const { return player_.HasClip(name); }
  std::string clip() const { return player_.DefaultClip(); }
  void SetDefaultClip(std::string name) { player_.SetDefaultClip(std::move(name)); }
  ClipPlayer& player() { return player_; }

  // Called by the engine; a player with autoAdvance off is left to its owner.
  void EngineAdvance(float scaledDelta, float unscaledDelta);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  ObjectClipBinding binding_;
  ClipPlayer player_{&binding_};
};

}  // namespace eng
