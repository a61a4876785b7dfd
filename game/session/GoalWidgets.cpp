/*
 * Fills the goal displays from the current LevelProfile, the live jelly and block counters and the
 * session. The masks, the sentence and the booster icon are set on enable only, while
 * TargetCounter and ColorTargetBar keep refreshing in Update. ColorTargetBar relies on a ModeMask
 * on its own object to decide whether it applies.
 */
#include "game/session/GoalWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/GoalCounters.h"
#include "game/board/Utils.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/PageWidgets.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

namespace {

void ShowChildren(eng::Transform& t, bool on) {
  // Walks a copy of the child list, because switching a child can run handlers that change the
  // list; the null check skips children that went away meanwhile. The parent itself stays active,
  // so its OnEnable can run again.
  for (const auto& child : std::vector<eng::Ref<eng::Transform>>(t.children().begin(), t.children().end()))
    if (child) child->gameObject().SetActive(on);
}

}  // namespace

// --- goal counter ---

bool TargetCounter::Numbers(FieldTarget kind, int& done, int& of) {
  switch (kind) {
    case FieldTarget::Jelly:
      // live counts what is still on the board: 20 in total with 5 live reads as 15 done of 20.
      done = JellyCnt::total - JellyCnt::live;
      of = JellyCnt::total;
      return true;
    case FieldTarget::Block:
      done = BlockCnt::total - BlockCnt::live;
      of = BlockCnt::total;
      return true;
    case FieldTarget::SugarDrop: {
      done = SessionAssistant::main ? SessionAssistant::main->targetSugarDropsCount : 0;
      const LevelProfile* p = LevelProfile::main.get();
      of = p ? p->targetSugarDropsCount : 0;
      return true;
    }
    // The outputs are left untouched here, so callers must check the result before using them.
    default: return false;
  }
}

void TargetCounter::Start() {
  int done = 0, of = 0;
  // A goal without numbers switches the component off, which also ends its Update calls.
  if (!Numbers(fieldTarget, done, of)) SetEnabled(false);
}

void TargetCounter::Update() {
  // Unscaled time keeps the counter refreshing while the game's time scale is 0.
  elapsTime += world().time().unscaledDeltaTime;
  if (elapsTime <= updateTime) return;
  elapsTime = 0;
  Show();
}

void TargetCounter::Show() {
  int done = 0, of = 0;
  if (!Numbers(fieldTarget, done, of)) return;
  if (lbText) SetLabelText(*lbText, Util::Format("{0} / {1}", {std::to_string(done), std::to_string(of)}));
  // Runs at each refresh with valid numbers, even when there is no label.
  if (onUpdateDisplay) onUpdateDisplay();
}

// --- goal sentence ---

std::string TargetDescriptionDisplay::Describe(const LevelProfile* p) {
  // No level loaded gives an empty text.
  if (!p) return {};
  std::string s;
  switch (p->target) {
    case FieldTarget::None:
      // Without a special goal, the score for the first star is what the player must reach.
      s = Util::Format("You need to reach {0} points.", {std::to_string(p->firstStarScore)});
      break;
    case FieldTarget::Jelly: s = Util::Format("You need to destroy {0} jellies in this level.", {"all"}); break;
    case FieldTarget::Block:
      s = Util::Format("You need to destroy {0} chocolate blocks in this level.", {"all"});
      break;
    case FieldTarget::Color: s = "You need to destroy a certain number of chips of a certain color."; break;
    case FieldTarget::SugarDrop: s = "You need to drop all arcon chips."; break;
  }
  s += " ";
  switch (p->limitation) {
    case Limitation::Time:
      s += Util::Format("You have only {0} of time to accomplish this.",
                        {Utils::ToTimerFormat(static_cast<float>(p->duration))});
      break;
    case Limitation::Moves:
      s += Util::Format("You have only {0} moves to accomplish this.", {std::to_string(p->moveCount)});
      break;
  }
  return s;
}

void TargetDescriptionDisplay::OnEnable() {
  if (text) SetLabelText(*text, Describe(LevelProfile::main.get()));
}

// --- selected booster ---

void SelectedBoosterIcon::OnEnable() {
  const std::string name = DinaLabel::Word("BoosterSelectedName");
  auto it = std::find(names.begin(), names.end(), name);
  // An unknown name leaves the icon as it was.
  if (it == names.end() || !image) return;
  const size_t i = static_cast<size_t>(it - names.begin());
  // Guards against an icons list shorter than names.
  if (i < icons.size()) image->spriteName = icons[i];
}

// --- masks ---

void LimitationMask::OnEnable() {
  const LevelProfile* p = LevelProfile::main.get();
  // With no profile the children are hidden.
  const bool on = p && std::find(visibleMask.begin(), visibleMask.end(), p->limitation) != visibleMask.end();
  ShowChildren(transform(), on);
}

bool ModeMask::Lists(FieldTarget kind) const {
  return std::find(visibleMask.begin(), visibleMask.end(), kind) != visibleMask.end();
}

void ModeMask::OnEnable() {
  const LevelProfile* p = LevelProfile::main.get();
  ShowChildren(transform(), p && Lists(p->target));
}

// --- colour goal bar ---

void ColorTargetBar::Awake() { modeMask = gameObject().GetComponent<ModeMask>(); }

void ColorTargetBar::OnEnable() {
  if (!modeMask) return;
  const LevelProfile* p = LevelProfile::main.get();
  active = p && modeMask->Lists(p->target);
  if (active) return;
  // Hiding once is enough, since Update returns early while active is false.
  for (auto& item : items)
    if (item) item->gameObject().SetActive(false);
}

void ColorTargetBar::Update() {
  if (!active) return;
  SessionAssistant* s = SessionAssistant::main.get();
  if (!s) return;
  for (size_t i = 0; i < 6; ++i) {
    // z is reused for each colour and ends up holding the last one's count. An item disappears in
    // the frame its count reaches 0.
    z = s->countOfEachTargetCount[i];
    if (counters[i]) SetLabelText(*counters[i], std::to_string(z));
    if (items[i]) items[i]->gameObject().SetActive(z > 0);
  }
}

}  // namespace game
