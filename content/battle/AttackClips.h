#pragma once

#include <string>
#include <vector>

namespace content {

// One numbered hit of an attack clip: at `time` the clip calls OnAniAttack_<n>, which
// spends that event's fraction of the banked points.
struct ClipHit {
  float time = 0;
  int n = 1;
};

// The timing of one attack clip of one clip set: its hits and where its end event falls
// (a negative end means the clip has none).
struct AttackClipTiming {
  std::string set;   // "animHolder_..." for heroes, "Monster" for monsters
  std::string clip;  // "05", "06" or "07"
  float length = 0;
  std::vector<ClipHit> hits;
  float end = -1;
};

// The balance table of every attack clip: how many hits, how hard and when.
const std::vector<AttackClipTiming>& AttackClipTable();

// The events of a clip set's "skill" clip, in seconds: Skill_AnimStart, Skill_StartAttack
// and Skill_EndAttack (negative: the clip has none, the skill's effects end the attack).
struct SkillClipTiming {
  std::string set;
  float length = 1;
  float animStart = 0;
  float startAttack = 0;
  float end = -1;
};
const std::vector<SkillClipTiming>& SkillClipTable();

// The clip sets a table must give every attack clip of.
inline constexpr const char* kMonsterClipSet = "Monster";
const std::vector<std::string>& HeroClipSets();

}  // namespace content
