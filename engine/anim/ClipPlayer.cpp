/*
 * Keeps a play state per named clip and turns elapsed time into poses and events on a target.
 * Play, CrossFade and the queue only set times, weights and fade goals; Advance then moves the
 * enabled states, steps their fades, starts queued clips, samples the blend and sends events last.
 * State times are not wrapped as they grow, so event collection and queue timing can tell one pass
 * of a loop from the next; LocalTime wraps them for reading curves.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Frame times are sums of float steps; an event on a frame boundary belongs to that frame.
constexpr double kTimeEps = 1e-6;
}  // namespace

// Not wrapped: a looping clip of length 2 at time 3 gives 1.5.
float ClipState::NormalizedTime() const {
  float len = Length();
  return len > 0 ? float(time / len) : 0.0f;
}

float ClipState::LocalTime() const {
  double len = Length();
  if (len <= 0) return 0;
  double t = time;
  switch (wrapMode) {
    case WrapMode::Once:
    case WrapMode::Clamp: return float(std::clamp(t, 0.0, len));
    // With length 2, time 5 reads at 1. fmod keeps the sign, so time -0.5 needs the length added
    // and reads at 1.5.
    case WrapMode::Loop: {
      double c = std::fmod(t, len);
      return float(c < 0 ? c + len : c);
    }
    // One period is there and back: with length 2, time 3 is on the way back and reads at 4 - 3 =
    // 1.
    case WrapMode::PingPong: {
      double c = std::fmod(t, 2 * len);
      if (c < 0) c += 2 * len;
      return float(c <= len ? c : 2 * len - c);
    }
  }
  return float(t);
}

void ClipPlayer::AddClip(ClipHandle clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name;
  ClipState s;
  s.name = name;
  s.wrapMode = clip->wrapMode;
  s.clip = std::move(clip);
  if (defaultClip_.empty()) defaultClip_ = name;
  // Replacing a clip resets its state, so one that was playing is at rest afterwards.
  states_[name] = std::move(s);
  Reorder();
}

void ClipPlayer::RemoveClip(const std::string& name) {
  states_.erase(name);
  Reorder();
}

// Must run after each insert or erase in states_, or order_ would miss a state or point at a
// removed one.
void ClipPlayer::Reorder() {
  order_.clear();
  for (auto& [n, s] : states_) order_.push_back(&s);
}

void ClipPlayer::AddClipsOf(const ClipPlayer& other) {
  for (const std::string& n : other.ClipNames())
    if (const ClipState* s = other.State(n)) AddClip(s->clip, n);
}

std::vector<std::string> ClipPlayer::ClipNames() const {
  std::vector<std::string> out;
  for (auto& [n, s] : states_) out.push_back(n);
  return out;
}

ClipState* ClipPlayer::State(const std::string& name) {
  auto it = states_.find(name);
  if (it == states_.end()) return nullptr;
  // Clearing the flag here is what keeps IsPlaying right: code that enables a clip gets its state
  // through this overload.
  idle_ = false;  // the caller may enable it
  return &it->second;
}
const ClipState* ClipPlayer::State(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

bool ClipPlayer::Play(const std::string& name) {
  ClipState* s = State(name);
  if (!s) return false;
  for (auto& [n, o] : states_)
    if (&o != s) {
      o.enabled = false;
      o.time = 0;
      o.weight = 0;
      o.fadeRate = 0;
    }
  // Only a clip at rest restarts and fires its start events again; a running one keeps its time
  // and just jumps to full weight.
  if (!s->enabled) {
    s->time = 0;
    s->fresh = true;
  }
  s->enabled = true;
  s->weight = 1;
  s->fadeTarget = 1;
  s->fadeRate = 0;
  s->stopAfterFade = false;
  queue_.clear();
  return true;
}

bool ClipPlayer::CrossFade(const std::string& name, float fadeLength) {
  if (fadeLength <= 0) return Play(name);
  ClipState* s = State(name);
  if (!s) return false;
  // A clip already enabled, even one fading out, keeps its time and weight and turns back toward 1
  // from where it is.
  if (!s->enabled) {
    s->enabled = true;
    s->time = 0;
    s->weight = 0;
    s->fresh = true;
  }
  s->fadeTarget = 1;
  // A length of 0.5 gives a rate of 2 per second, so a step of 0.1 s moves the weight by 0.2.
  s->fadeRate = 1 / fadeLength;
  s->stopAfterFade = false;
  for (auto& [n, o] : states_)
    if (&o != s && o.enabled) {
      o.fadeTarget = 0;
      o.fadeRate = 1 / fadeLength;
      o.stopAfterFade = true;
    }
  // A direct request cancels whatever was queued; StartQueued has to work around this.
  queue_.clear();
  return true;
}

bool ClipPlayer::CrossFadeQueued(const std::string& name, float fadeLength) {
  if (!State(name)) return false;
  if (!IsPlaying()) return CrossFade(name, fadeLength);
  queue_.push_back({name, std::max(0.0f, fadeLength)});
  return true;
}

void ClipPlayer::Stop() {
  for (auto& [n, s] : states_) {
    s.enabled = false;
    s.time = 0;
    s.weight = 0;
    s.fadeRate = 0;
  }
  queue_.clear();
}

void ClipPlayer::Stop(const std::string& name) {
  if (ClipState* s = State(name)) {
    s->enabled = false;
    s->time = 0;
    s->weight = 0;
    s->fadeRate = 0;
  }
}

void ClipPlayer::Rewind() {
  for (auto& [n, s] : states_) {
    s.time = 0;
    s.fresh = true;
  }
}

void ClipPlayer::Rewind(const std::string& name) {
  if (ClipState* s = State(name)) {
    s->time = 0;
    s->fresh = true;
  }
}

// Scans the states only until it finds none enabled, then answers from idle_ until State() clears
// it.
bool ClipPlayer::IsPlaying() const {
  if (idle_) return false;
  const bool playing = std::any_of(order_.begin(), order_.end(), [](const ClipState* s) { return s->enabled; });
  idle_ = !playing;
  return playing;
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
  const ClipState* s = State(name);
  return s && s->enabled;
}

void ClipPlayer::Sample() {
  if (!target_) return;
  const ClipState* only = nullptr;
  int count = 0;
  for (const ClipState* s : order_)
    if (s->enabled && s->weight > 0) {
      only = s;
      ++count;
    }
  // With nothing to show, the target is not touched and keeps its last pose.
  if (count == 0) return;
  target_->BeginSample();
  // A single clip needs no blending: dividing by its own weight would give the plain curve value
  // anyway.
  if (count == 1) {
    float lt = only->LocalTime();
    for (auto& c : only->clip->curves) target_->SetClipValue(c.path, c.property, c.custom, c.curve.Evaluate(lt));
  } else {
    struct Acc {
      std::string path, custom;
      ClipProperty property;
      float sum = 0, weight = 0;
    };
    std::vector<Acc> acc;
    for (const ClipState* sp : order_) {
      const ClipState& s = *sp;
      if (!s.enabled || s.weight <= 0) continue;
      float lt = s.LocalTime();
      for (auto& c : s.clip->curves) {
        auto it = std::find_if(acc.begin(), acc.end(), [&](const Acc& a) {
          return a.property == c.property && a.path == c.path && a.custom == c.custom;
        });
        if (it == acc.end()) {
          acc.push_back({c.path, c.custom, c.property, 0, 0});
          it = acc.end() - 1;
        }
        // The sum is divided by the weight of just the clips that drive the property. Values 4 at
        // weight 0.25 and 8 at 0.75 give 7; a property driven only by the first clip stays 4 and
        // is not pulled toward zero.
        it->sum += s.weight * c.curve.Evaluate(lt);
        it->weight += s.weight;
      }
    }
    for (auto& a : acc) target_->SetClipValue(a.path, a.property, a.custom, a.sum / a.weight);
  }
  target_->EndSample();
}

void ClipPlayer::SampleClip(const std::string& name, float time) {
  const ClipState* s = State(name);
  if (!target_ || !s) return;
  // Works on a copy so that the clip's own play time is left alone.
  ClipState probe = *s;
  probe.time = time;
  float lt = probe.LocalTime();
  target_->BeginSample();
  for (auto& c : s->clip->curves) target_->SetClipValue(c.path, c.property, c.custom, c.curve.Evaluate(lt));
  target_->EndSample();
}

// Gathers events in (from, to], or [from, to] when inclusiveStart is set. The open start keeps an
// event on a frame boundary from firing in both frames.
void ClipPlayer::CollectEvents(ClipState& s, double from, double to, bool inclusiveStart,
                               std::vector<ClipEvent>& out) {
  const auto& events = s.clip->events;
  // A clip that stands still can still fire the events at its start on its first advance; one
  // moving backwards fires none.
  if (events.empty() || to <= from) {
    if (inclusiveStart && to == from)
      for (auto& e : events)
        if (std::fabs(e.time - from) <= kTimeEps) out.push_back(e);
    return;
  }
  double len = s.Length();
  auto inRange = [&](double t) {
    bool afterStart = inclusiveStart ? t >= from - kTimeEps : t > from + kTimeEps;
    return afterStart && t <= to + kTimeEps;
  };
  if (len <= 0 || s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::Clamp) {
    for (auto& e : events)
      if (inRange(e.time) && e.time <= len + kTimeEps) out.push_back(e);
    return;
  }
  // Each pass k covers k * len to (k + 1) * len. With length 1, a step from 0.9 to 1.2 checks
  // passes 0 and 1, and an event at 0.1 fires in pass 1 at 1.1.
  long first = long(std::floor((from - kTimeEps) / len));
  long last = long(std::floor((to + kTimeEps) / len));
  for (long k = std::max(0L, first); k <= last; ++k) {
    bool backwards = s.wrapMode == WrapMode::PingPong && (k % 2) == 1;
    if (!backwards) {
      for (auto& e : events)
        if (inRange(double(k) * len + e.time)) out.push_back(e);
    } else {
      // Odd ping-pong passes run backwards, so an event at 0.2 of a length 1 clip comes 0.8 into
      // the pass, and reverse order keeps events in the order they are met.
      for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (inRange(double(k) * len + (len - it->time))) out.push_back(*it);
    }
  }
}

// The heaviest clip that is not fading out; on equal weights the first in name order wins. Queue
// timing is measured against it.
ClipState* ClipPlayer::Leading() {
  ClipState* best = nullptr;
  for (ClipState* s : order_)
    if (s->enabled && s->fadeTarget > 0 && (!best || s->weight > best->weight)) best = s;
  return best;
}

void ClipPlayer::StartQueued() {
  Queued q = queue_.front();
  queue_.pop_front();
  // CrossFade clears the queue, so the remaining entries are set aside and put back afterwards. An
  // entry whose clip has been removed is dropped.
  std::deque<Queued> rest = std::move(queue_);
  if (ClipState* s = State(q.name)) {
    // The queued clip starts over even when it is the one finishing now.
    if (s->enabled && s->fadeTarget > 0) {
      s->enabled = false;
      s->time = 0;
      s->weight = 0;
    }
    CrossFade(q.name, q.fade);
  }
  queue_ = std::move(rest);
}

void ClipPlayer::Advance(float dt) {
  std::vector<ClipEvent> events;
  std::vector<ClipState*> finished;
  for (ClipState* sp : order_) {
    ClipState& s = *sp;
    if (!s.enabled) continue;
    double from = s.time;
    double to = from + double(dt) * s.speed;
    // Collected before the fade step, so a clip that fades out fully in this frame still fires
    // what it passed.
    CollectEvents(s, from, to, s.fresh, events);
    s.fresh = false;
    s.time = to;
    if (s.fadeRate > 0) {
      // The fade uses the size of dt and ignores the clip's speed, so slow or reversed clips fade
      // at the normal rate.
      float step = s.fadeRate * std::fabs(dt);
      s.weight = s.weight < s.fadeTarget ? std::min(s.fadeTarget, s.weight + step)
                                         : std::max(s.fadeTarget, s.weight - step);
      if (std::fabs(s.weight - s.fadeTarget) < 1e-4f) {
        s.weight = s.fadeTarget;
        s.fadeRate = 0;
        if (s.stopAfterFade && s.weight <= 0) {
          s.enabled = false;
          s.time = 0;
          continue;
        }
      }
    }
    if (s.wrapMode == WrapMode::Once && s.time >= s.Length() - kTimeEps) finished.push_back(&s);
  }
  if (!queue_.empty()) {
    ClipState* lead = Leading();
    if (!lead) {
      StartQueued();
    } else {
      Queued& q = queue_.front();
      // The start time is fixed once. For a loop of length 1 at time 2.4 with a fade of 0.3 it is
      // 3 - 0.3 = 2.7; worked out anew each frame, it would move on to the next pass whenever a
      // step crossed the loop's end.
      if (!q.armed) {
        q.armed = true;
        double len = lead->Length();
        if (lead->wrapMode == WrapMode::Once || lead->wrapMode == WrapMode::Clamp || len <= 0)
          q.startAt = len - q.fade;
        else
          q.startAt = (std::floor(lead->time / len) + 1) * len - q.fade;
      }
      if (lead->time >= q.startAt - kTimeEps) StartQueued();
    }
  }
  // Sampled before finished clips are reset, so a Once clip shows its last pose instead of being
  // skipped.
  Sample();
  for (ClipState* s : finished) {
    // Checked again because StartQueued may have restarted this clip or set it fading out; a clip
    // fading out holds its last pose until the fade ends.
    if (s->fadeTarget > 0 && s->enabled && s->time >= s->Length() - kTimeEps) {
      s->enabled = false;
      s->time = 0;
      s->weight = 0;
    }
  }
  // Ending a clip above may leave nothing leading, so the next queued one starts now and is first
  // sampled on the next advance.
  if (!queue_.empty() && !Leading()) StartQueued();
  // Events go out from a local list once the states are settled, so a handler may start or stop
  // clips on this player.
  if (target_)
    for (auto& e : events) target_->OnClipEvent(e);
}

}  // namespace eng
