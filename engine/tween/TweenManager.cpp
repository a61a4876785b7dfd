/*
 * Keeps the tweens in two lists and advances them once per Update. New tweens wait in pending_ and
 * move to running_ when the next Update begins, while ended ones stay listed until the sweep at
 * its end. Tweens inside a sequence are passed over throughout, since the sequence drives them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  for (auto& t : pending_) running_.push_back(std::move(t));
  pending_.clear();
  // Callbacks may add or kill tweens: walk a stable count, collect the new ones next frame.
  size_t n = running_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenHandle t = running_[i];
    if (!t || t->InSequence() || !t->IsActive()) continue;
    t->Advance(t->GetTimeMode() == TimeMode::Unscaled ? unscaledDelta : scaledDelta);
  }
  // Also drops tweens that joined a sequence after they were added here, as well as those killed
  // between updates.
  std::erase_if(running_, [](const TweenHandle& t) { return !t || t->InSequence() || !t->IsActive(); });
}

std::shared_ptr<ValueTween<float>> TweenManager::Value(float from, float to, float duration,
                                                       std::function<void(float)> onValue) {
  // The null getter is not called, because From makes Begin take the given start value.
  auto t = To<float>(nullptr, [fn = std::move(onValue)](const float& v) { if (fn) fn(v); }, to, duration);
  t->From(from);
  return t;
}

SequenceHandle TweenManager::NewSequence() { return Add(std::make_shared<Sequence>()); }

int TweenManager::KillById(std::string_view id, bool complete) {
  return KillWhere([id](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
  return KillWhere([&target](const Tween& t) { return t.Target() == &target; }, complete);
}

int TweenManager::KillByOwner(const Component& owner, bool complete) {
  return KillWhere([&owner](const Tween& t) { return t.Owner() == &owner; }, complete);
}

int TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
  int count = 0;
  // Indexed: a kill callback may add tweens to either list.
  for (auto* list : {&running_, &pending_})
    for (size_t i = 0; i < list->size(); ++i) {
      // The size is read again on each pass, so a matching tween that a callback adds to pending_
      // is killed and counted too.
      TweenHandle t = (*list)[i];
      if (t && !t->InSequence() && t->IsActive() && match(*t)) {
        t->Kill(complete);
        ++count;
      }
    }
  return count;
}

void TweenManager::KillAll(bool complete) {
  // Works on a copy, because a kill callback may add to pending_ and move its storage.
  std::vector<TweenHandle> all = running_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  for (auto& t : all)
    if (t && !t->InSequence()) t->Kill(complete);
  running_.clear();
  pending_.clear();
}

// Paused tweens and those still in their delay count as active.
int TweenManager::ActiveCount() const {
  int count = 0;
  for (auto* list : {&running_, &pending_})
    for (auto& t : *list)
      if (t && !t->InSequence() && t->IsActive()) ++count;
  return count;
}

}  // namespace eng
