/*
 * Animates a hero's experience gain on a result screen. Init hides everything; Play shows the
 * state before the gain and starts GaugeRoutine, which has Segments cut the gain into one gauge
 * run per level and ShareTime spread the duration over them. Play does not hide the star and rays
 * of an earlier run; Init does.
 */
#include "game/session/ItemResultIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/ItemRows.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <cmath>

namespace game {

void ItemResultIcon::Init() {
  if (uiWidgetBody) uiWidgetBody->SetActive(false);
  if (ptcStar) ptcStar->SetActive(false);
  if (goLevelupEffect) goLevelupEffect->SetActive(false);
  if (goLevelupRays) goLevelupRays->SetActive(false);
  if (anim && anim->HasClip(kInitClip)) anim->Play(kInitClip);
}

void ItemResultIcon::Play() {
  UpdateDisplay();
  if (uiWidgetBody) uiWidgetBody->SetActive(true);
  if (anim && anim->HasClip(kPlayClip)) anim->Play(kPlayClip);
  levelUps = 0;
  // Two running routines would both write the gauge, so the old one is stopped first.
  if (gauge_.IsRunning()) StopRoutine(gauge_);
  gauge_ = StartRoutine(GaugeRoutine(), "ItemResultIcon.Gauge");
}

void ItemResultIcon::UpdateDisplay() {
  if (stFace) stFace->spriteName = std::string(Const::GetHeroIconName(data.heroId));
  ShowGauge(ItemHero::CalcExpPersent(data.lv, data.exp), data.lv);
  if (lbNewExp) SetLabelText(*lbNewExp, GetPlusExp());
}

std::string ItemResultIcon::GetPlusExp() const {
  return Util::Format(Msg::EXP_PLUS_X, {std::to_string(data.gainExp)});
}

void ItemResultIcon::ShowGauge(float fill, int level) {
  const int max = ItemHero::GetExpMax(level);
  if (lbLv) SetLabelText(*lbLv, std::string(Msg::LEVEL_PREFIX) + std::to_string(level));
  if (stGauge) stGauge->fillAmount = fill;
  // The number is derived from the fill, so label and gauge move together: 0.5 of 150 reads 75.
  // Rounding keeps a float just under a whole number from showing one too few.
  if (lbExp)
    SetLabelText(*lbExp, Util::Format(Msg::EXP_EXP, {std::to_string(static_cast<int>(std::lround(fill * float(max)))),
                                                     std::to_string(max)}));
}

// If level 3 needs 100 and level 4 needs 150, exp 80 with a gain of 50 gives 0.8 to 1 on level 3,
// then 0 to 0.2 on level 4. There is always at least one segment, and each one after the first is
// a level gained.
std::vector<LevelUpShowData> ItemResultIcon::Segments(const UiResultData& d, int levelCap) {
  std::vector<LevelUpShowData> out;
  int level = d.lv, exp = d.exp, gain = d.gainExp;
  for (;;) {
    const int max = ItemHero::GetExpMax(level);
    LevelUpShowData seg;
    seg.start = ItemHero::CalcExpPersent(level, exp);
    // At the cap the gauge only fills up to the level's end; the table has no level after it.
    if (gain < max - exp || level >= levelCap) {
      seg.level = level;
      seg.end = ItemHero::CalcExpPersent(level, std::min(gain + exp, std::max(max, 0)));
      out.push_back(seg);
      return out;
    }
    seg.end = 1;
    seg.level = level;
    out.push_back(seg);
    gain -= max - exp;
    exp = 0;
    ++level;
  }
}

void ItemResultIcon::ShareTime(std::vector<LevelUpShowData>& segments, float total) {
  float sum = 0;
  for (const LevelUpShowData& s : segments) sum += std::fabs(s.end - s.start);
  // Time follows distance, so the gauge moves at one speed throughout. With no movement at all,
  // every time is 0 and the division is avoided.
  for (LevelUpShowData& s : segments) s.playTime = sum > 0 ? std::fabs(s.end - s.start) / sum * total : 0;
}

eng::Routine ItemResultIcon::GaugeRoutine() {
  std::vector<LevelUpShowData> segments = Segments(data, ItemDic::GetMaxLevel(Const::HERO_DEFAULT_INDEX));
  ShareTime(segments);
  float sum = 0;
  for (const LevelUpShowData& s : segments) sum += s.playTime;
  // Nothing to animate: the final state is shown at once, without effects.
  if (sum <= 0) {
    ShowGauge(segments.back().end, segments.back().level);
    co_return;
  }
  for (size_t i = 0; i < segments.size(); ++i) {
    const LevelUpShowData& seg = segments[i];
    float elapsed = 0;
    // Needed for a segment of no length too: the loop below ends at once, and this call alone
    // shows the new level.
    ShowGauge(seg.start, seg.level);
    for (;;) {
      if (elapsed >= seg.playTime) break;
      elapsed += world().time().deltaTime;
      // Capped at 1, so a long frame lands exactly on the segment's end.
      const float t = seg.playTime > 0 ? std::min(1.0f, elapsed / seg.playTime) : 1.0f;
      ShowGauge(seg.start + (seg.end - seg.start) * t, seg.level);
      co_await eng::NextFrame{};
    }
    // A further segment means this one ended in a level-up.
    if (i + 1 < segments.size()) {
      ++levelUps;
      if (goLevelupEffect) {
        // Switching off and on restarts an effect that is still active from the previous level-up.
        goLevelupEffect->SetActive(false);
        goLevelupEffect->SetActive(true);
      }
      if (goLevelupRays) goLevelupRays->SetActive(true);
      if (ptcStar) ptcStar->SetActive(true);
    }
  }
}

}  // namespace game
