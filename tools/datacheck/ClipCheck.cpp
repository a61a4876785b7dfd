/*
 * Compares clip timings against the clips the heroes and the monster set need and collects one
 * line for each fault, going on after a fault instead of stopping. Attack clips come from the
 * table passed in, which lets a test hand over a spoiled copy; skill clips come from the content's
 * own table.
 */
#include "tools/datacheck/ClipCheck.h"

#include "game/battle/AnimationRelays.h"

namespace datacheck {

namespace {
std::string Where(const std::string& set, const std::string& clip) {
  return "attack clip \"" + clip + "\" of \"" + set + "\"";
}
}  // namespace

std::vector<std::string> CheckAttackClips(const std::vector<content::AttackClipTiming>& table) {
  std::vector<std::string> out;
  auto check = [&](const std::string& set, const std::string& clip) {
    // If a set and clip are listed twice, the last row wins.
    const content::AttackClipTiming* t = nullptr;
    for (const auto& row : table)
      if (row.set == set && row.clip == clip) t = &row;
    if (!t) {
      out.push_back(Where(set, clip) + ": missing from the table");
      return;
    }
    // A negative end marks a missing end event, so the comparisons with it are skipped; otherwise
    // each hit would be reported as well.
    if (t->end < 0) {
      out.push_back(Where(set, clip) + ": has no end event");
    } else if (t->end > t->length) {
      out.push_back(Where(set, clip) + ": its end event falls after the clip's end");
    }
    if (t->hits.empty()) out.push_back(Where(set, clip) + ": has no hit");
    for (const content::ClipHit& h : t->hits) {
      // Hit numbers count from 1, so the highest valid one equals the size of the array.
      if (h.n < 1 || h.n > int(game::kAttackEventFractions.size()))
        out.push_back(Where(set, clip) + ": hit event " + std::to_string(h.n) + " does not exist");
      if (t->end >= 0 && h.time > t->end) out.push_back(Where(set, clip) + ": a hit falls after the end event");
    }
  };
  for (const std::string& set : content::HeroClipSets())
    for (const char* clip : {"05", "06", "07"}) check(set, clip);
  for (const std::string& set : content::HeroClipSets()) {
    const content::SkillClipTiming* t = nullptr;
    for (const auto& row : content::SkillClipTable())
      if (row.set == set) t = &row;
    const std::string where = Where(set, "skill");
    if (!t) {
      out.push_back(where + ": missing from the skill table");
      continue;
    }
    if (t->animStart < 0 || t->animStart > t->length || t->startAttack < 0 || t->startAttack > t->length)
      out.push_back(where + ": an event falls outside the clip");
    // A skill clip may lack an end event; only an end that is present has to lie in range.
    if (t->end >= 0 && (t->end < t->startAttack || t->end > t->length))
      out.push_back(where + ": its end event is not between the attack and the clip's end");
  }
  for (const char* clip : {"05", "06"}) check(content::kMonsterClipSet, clip);
  return out;
}

}  // namespace datacheck
