#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/BackEvent.h"

#include <vector>

namespace game {

// The stack of back-key handlers. A press calls the top handler, which stays on the stack:
// popups take their own handler off when they close. The lobby's empty handler sits at
// the bottom for the whole run.
class PBackKeyManager : public eng::Component {
 public:
  static eng::Ref<PBackKeyManager> ins;

  // Makes the object "PBackKeyManager" once; later calls return the same one.
  static PBackKeyManager* Create();

  // Appends the handler unless an equal one is already in the stack (it keeps its place).
  void AddEvent(const BackEvent& handler);
  // Removes the first equal handler, wherever it is.
  void RevEvent(const BackEvent& handler);
  // What a back press does: nothing while input is blocked; else the click, then the top
  // handler.
  void CallLastEvent();

  const std::vector<BackEvent>& events() const { return _eventHolder; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<BackEvent> _eventHolder;
};

}  // namespace game
