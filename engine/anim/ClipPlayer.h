#pragma once

#include "engine/anim/AnimationClip.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Where a player writes its poses and sends its events (the animated object).
class ClipTarget {
 public:
  virtual ~ClipTarget() = default;
  virtual void BeginSample() {}
  // The blended value of one driven property this sample.
  virtual void SetClipValue(const std::string& path, ClipProperty property, const std::string& custom, float value) = 0;
  virtual void EndSample() {}
  virtual void OnClipEvent(const ClipEvent& event) = 0;
};

// The play state of one clip in a player: time, speed, weight.
struct ClipState {
  std::string name;
  ClipHandle clip;
  WrapMode wrapMode = WrapMode::Once;
  double time = 0;
  float speed = 1;
  float weight = 0;
  bool enabled = false;

  float Length() const { return clip ? clip->EffectiveLength() : 0; }
  float NormalizedTime() const;
  void SetNormalizedTime(float t) { time = double(t) * Length(); }
  // Time inside the clip after wrapping, the time curves are read at.
  float LocalTime() const;

 private:
  friend class ClipPlayer;
  float fadeTarget = 0;
  float fadeRate = 0;  // weight per second; 0 when not fading
  bool stopAfterFade = false;
  bool fresh = true;   // events at time 0 fire on the first advance
};

// Plays named clips on one target: play, cross-fade, queue, stop, rewind, sample. The owner
// advances it once a frame (scaled time for the engine's players; a player the game drives
// itself can be advanced by hand with unscaled time).
class ClipPlayer {
 public:
  explicit ClipPlayer(ClipTarget* target = nullptr) : target_(target) {}
  ClipPlayer(const ClipPlayer&) = delete;
  ClipPlayer& operator=(const ClipPlayer&) = delete;

  void SetTarget(ClipTarget* target) { target_ = target; }
  // Adds the clip under its own name or the one given; a clip of that name is replaced.
  void AddClip(ClipHandle clip, std::string name = {});
  bool HasClip(const std::string& name) const { return states_.count(name) > 0; }
  void RemoveClip(const std::string& name);
  std::vector<std::string> ClipNames() const;
  // Adds every clip of `other` under its name (a copy of a live player starts at rest).
  void AddClipsOf(const ClipPlayer& other);
  // The state of a clip, or null when the player has no clip of that name. Changes made
  // through it count from the moment it is asked for; do not keep it across frames to enable
  // a clip later (Play and CrossFade do that).
  ClipState* State(const std::string& name);
  const ClipState* State(const std::string& name) const;
  std::string DefaultClip() const { return defaultClip_; }
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  // Plays the clip alone at full weight; a clip already playing keeps its time.
  bool Play(const std::string& name);
  bool Play() { return Play(defaultClip_); }
  // Fades the clip in and every other out over fadeLength seconds.
  bool CrossFade(const std::string& name, float fadeLength = 0.3f);
  // Cross-fades to the clip once the clips playing now reach their end.
  bool CrossFadeQueued(const std::string& name, float fadeLength = 0.3f);
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  void Rewind(const std::string& name);
  // Writes the pose of the playing clips at their current times (no events).
  void Sample();
  // Writes one clip's pose at the time, whether it plays or not (no events).
  void SampleClip(const std::string& name, float time);

  // Moves every playing clip on, firing events passed on the way, then samples.
  void Advance(float dt);

  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const;
  size_t QueuedCount() const { return queue_.size(); }

  bool autoAdvance = true;  // false: the owner calls Advance itself (unscaled players)

 private:
  struct Queued {
    std::string name;
    float fade;
    bool armed = false;
    double startAt = 0;  // time of the leading clip at which the fade begins
  };
  ClipState* Leading();
  void CollectEvents(ClipState& s, double from, double to, bool inclusiveStart, std::vector<ClipEvent>& out);
  void StartQueued();

  ClipTarget* target_ = nullptr;
  std::map<std::string, ClipState> states_;
  // The states in name order, walked every frame; map nodes stay put, so the pointers hold.
  std::vector<ClipState*> order_;
  // Known to have no clip enabled: most players are at rest most frames, and asking each of
  // their states every frame was the bulk of an idle board's animation cost.
  mutable bool idle_ = false;
  void Reorder();
  std::deque<Queued> queue_;
  std::string defaultClip_;
  std::vector<ClipEvent> pendingEvents_;
};

}  // namespace eng
