#pragma once

#include "engine/core/Component.h"

namespace game {

class BattleUnit;

// A hero's skill and its cool-down. This keeps what the unit arms, pauses and asks; the
// skills themselves and their timers build on it.
class SkillBox : public eng::Component {
 public:
  int iskill = 0;
  int imp = 0;
  bool paused = false;

  void Init(int skill, int mp) { ReSet(skill, mp); }
  void ReSet(int skill, int mp) {
    iskill = skill;
    imp = mp;
  }
  // No skill fires yet, so none is ever ready.
  bool IsUsable() const { return false; }
  bool Fire() { return false; }
  void Pause() { paused = true; }
  void UnPause() { paused = false; }
  void Kill();
};

// Attaches the hero's skill component for its weapon; nothing to attach yet.
struct ISkill {
  static void Attach(BattleUnit& /*unit*/) {}
};

}  // namespace game
