#pragma once

#include "engine/core/Component.h"

namespace game {

// A board goal's counter on a template: counts its object while it is shown on the board.
template <class Kind>
class GoalCounter : public eng::Component {
 public:
  static inline int total = 0;
  static inline int live = 0;
  // A new board: pieces of the old one, destroyed later, no longer count.
  static void Reset() {
    total = live = 0;
    ++generation_;
  }

  bool localLive() const { return pLocalLive; }
  void SetLocalLive(bool v) {
    if (v == pLocalLive) return;
    pLocalLive = v;
    if (countedIn_ == generation_) live += v ? 1 : -1;
  }

 protected:
  void Start() override {
    countedIn_ = generation_;
    ++total;
    started_ = true;
    SetLocalLive(true);
  }
  void OnEnable() override {
    if (started_) SetLocalLive(true);
  }
  void OnDisable() override { SetLocalLive(false); }
  void OnDestroy() override { SetLocalLive(false); }

 private:
  static inline int generation_ = 0;
  bool pLocalLive = false;
  bool started_ = false;
  int countedIn_ = -1;
};

// Blockers for the blocker goal, jellies for the jelly goal.
class BlockCnt : public GoalCounter<BlockCnt> {};
class JellyCnt : public GoalCounter<JellyCnt> {};

}  // namespace game
