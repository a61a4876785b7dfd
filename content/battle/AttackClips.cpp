#include "content/battle/AttackClips.h"

namespace content {

const std::vector<std::string>& HeroClipSets() {
  static const std::vector<std::string> kSets = {"animHolder_violet_staff", "animHolder_sansa_staff",
                                                 "animHolder_magicbook",    "animHolder_rod",
                                                 "animHolder_dagger",       "animHolder_gun"};
  return kSets;
}

// A hero's last hit spends what is left (OnAniAttack_1), so an attack spends the bank in full
// unless a kill ends it first; monsters strike once per attack.
const std::vector<AttackClipTiming>& AttackClipTable() {
  static const std::vector<AttackClipTiming> kTable = {
      // Staff: two swings, the second heavier.
      {"animHolder_violet_staff", "05", 0.70f, {{0.28f, 2}, {0.46f, 1}}, 0.60f},
      {"animHolder_violet_staff", "06", 0.80f, {{0.24f, 3}, {0.40f, 2}, {0.56f, 1}}, 0.68f},
      {"animHolder_violet_staff", "07", 0.75f, {{0.34f, 1}}, 0.62f},
      {"animHolder_sansa_staff", "05", 0.70f, {{0.28f, 2}, {0.46f, 1}}, 0.60f},
      {"animHolder_sansa_staff", "06", 0.80f, {{0.24f, 3}, {0.40f, 2}, {0.56f, 1}}, 0.68f},
      {"animHolder_sansa_staff", "07", 0.75f, {{0.34f, 1}}, 0.62f},
      // Book: bolts in quick succession.
      {"animHolder_magicbook", "05", 0.70f, {{0.22f, 3}, {0.36f, 2}, {0.50f, 1}}, 0.60f},
      {"animHolder_magicbook", "06", 0.80f, {{0.20f, 4}, {0.32f, 3}, {0.44f, 2}, {0.56f, 1}}, 0.70f},
      {"animHolder_magicbook", "07", 0.60f, {{0.30f, 1}}, 0.50f},
      // Rod: a charged blast or two.
      {"animHolder_rod", "05", 0.70f, {{0.36f, 1}}, 0.60f},
      {"animHolder_rod", "06", 0.80f, {{0.30f, 2}, {0.52f, 1}}, 0.70f},
      {"animHolder_rod", "07", 0.75f, {{0.26f, 3}, {0.40f, 2}, {0.54f, 1}}, 0.66f},
      // Daggers: a flurry of small cuts.
      {"animHolder_dagger", "05", 0.70f, {{0.18f, 4}, {0.30f, 3}, {0.42f, 2}, {0.54f, 1}}, 0.62f},
      {"animHolder_dagger", "06", 0.80f, {{0.16f, 6}, {0.26f, 5}, {0.36f, 4}, {0.46f, 3}, {0.56f, 2}, {0.64f, 1}}, 0.72f},
      {"animHolder_dagger", "07", 0.70f, {{0.24f, 2}, {0.44f, 1}}, 0.60f},
      // Gun: shots.
      {"animHolder_gun", "05", 0.70f, {{0.24f, 2}, {0.44f, 1}}, 0.60f},
      {"animHolder_gun", "06", 0.80f, {{0.20f, 3}, {0.36f, 2}, {0.52f, 1}}, 0.70f},
      {"animHolder_gun", "07", 0.60f, {{0.30f, 1}}, 0.50f},
      // Monsters: one blow.
      {kMonsterClipSet, "05", 0.70f, {{0.34f, 1}}, 0.60f},
      {kMonsterClipSet, "06", 0.80f, {{0.42f, 1}}, 0.70f},
  };
  return kTable;
}

// The skill clip starts the skill's sounds, then its attack. Book, rod and daggers strike at
// once and the clip ends the attack; staff and gun skills throw effects that end it.
const std::vector<SkillClipTiming>& SkillClipTable() {
  static const std::vector<SkillClipTiming> kTable = {
      {"animHolder_violet_staff", 1.00f, 0.05f, 0.30f, -1},
      {"animHolder_sansa_staff", 1.00f, 0.05f, 0.30f, -1},
      {"animHolder_magicbook", 1.00f, 0.05f, 0.40f, 0.90f},
      {"animHolder_rod", 1.00f, 0.05f, 0.40f, 0.90f},
      {"animHolder_dagger", 1.00f, 0.05f, 0.30f, 0.85f},
      {"animHolder_gun", 1.00f, 0.05f, 0.35f, -1},
  };
  return kTable;
}

}  // namespace content
