/*
 * Carries out the parts of a component that need its object and world: switching it on and off,
 * running its routines and delivering messages by name. Hooks and message handlers run through
 * World::Guarded, and routines through the world's scheduler, so most calls need an object to be
 * attached first. User code run from here may change or destroy the component, which shapes the
 * order of the steps.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace eng {

Component::~Component() {
  // Normally stopped already by the destroy; this keeps a routine from outliving its owner.
  if (!routines_.empty() && object_) StopAllRoutines();
}

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On a hidden, destroyed or not yet awoken component only the flag changes and no hook runs.
  if (!object_ || destroyed_ || !awoken_ || !object_->activeInHierarchy()) return;
  World& w = world();
  // enabledCalled_ keeps the hooks paired: OnEnable is skipped if it already ran without an
  // OnDisable, and the other way round.
  if (on && !enabledCalled_) {
    w.SetEnabledCalled(this, true);
    w.Guarded(this, "OnEnable", [&] { OnEnable(); });
  } else if (!on && enabledCalled_) {
    w.SetEnabledCalled(this, false);
    w.Guarded(this, "OnDisable", [&] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine r, std::string name) {
  if (!object_ || destroyed_ || !object_->activeInHierarchy() || object_->destroyed_) {
    LogError("routine '{}' not started: {} on '{}' is hidden or destroyed", name, TypeName(),
             object_ ? object_->name() : std::string("?"));
    return {};
  }
  return world().routines().Start(std::move(r), this, std::move(name));
}

void Component::StopRoutine(const RoutineHandle& h) {
  // The handle does not own the routine's state, so one whose state is gone or finished makes this
  // a no-op.
  auto s = h.state_.lock();
  if (!s || s->done) return;
  if (s->owner != this) {
    LogWarn("StopRoutine: '{}' does not belong to {} on '{}'", s->name, TypeName(), object_->name());
    return;
  }
  world().routines().Stop(s);
}

void Component::StopAllRoutines() {
  if (routines_.empty()) return;
  // Walks a copy, so the loop stays valid if stopping a routine changes routines_.
  auto copy = routines_;
  for (auto& s : copy) world().routines().Stop(s);
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
  messages_.emplace_back(std::move(name), std::move(handler));
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
  messages_.emplace_back(std::move(name), [h = std::move(handler)](const std::any&) { h(); });
}

bool Component::HandlesMessage(const std::string& name) const {
  return std::any_of(messages_.begin(), messages_.end(), [&](const auto& m) { return m.first == name; });
}

bool Component::Deliver(const std::string& name, const std::any& arg) {
  bool any = false;
  // A handler may destroy this component (or register more handlers): check before each step.
  Ref<Component> self(this);
  // Tests self before touching messages_, which is gone once the component is. The size is read
  // again on each step, so a handler registered under this name during the walk runs too.
  for (size_t i = 0; self && i < messages_.size(); ++i) {
    if (messages_[i].first != name) continue;
    any = true;
    // Copied because a handler that registers another can reallocate messages_ while it is still
    // running.
    MessageHandler h = messages_[i].second;
    world().Guarded(this, name.c_str(), [&] { h(arg); });
  }
  return any;
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangled name is allocated with malloc and must be freed here; on failure the mangled
  // name is returned instead.
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return out;
}

void LogBadMessageArgument(const std::string& name, const char* expected) {
  LogError("message '{}' received an argument that is not a {}", name, expected);
}

}  // namespace eng
