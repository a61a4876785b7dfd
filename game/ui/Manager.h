#pragma once

#include "engine/core/Component.h"
#include "game/ui/UiSystem.h"

namespace game {

// A director's loading flag: while one loads, input is blocked. Hiding or destroying the
// director ends its load, so an unloaded scene never leaves input blocked.
// The upgrade scene's director derives from this directly.
class ILoading : public eng::Component {
 public:
  bool loading() const { return pLoading_.get(); }
  void SetLoading(bool on) { pLoading_.Set(on); }

 protected:
  void OnDisable() override { pLoading_.Set(false); }
  void OnDestroy() override { pLoading_.Set(false); }

 private:
  CountedFlag pLoading_{UiSystem::loading};
};

// Base of the lobby, level, session and board directors.
class Manager : public ILoading {};

}  // namespace game
