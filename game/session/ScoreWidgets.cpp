/*
 * Shows the session's score and stars, and awards those stars. ScoreBar and ScoreCounter each
 * chase the session's scoreA through CountUp, at a pace taken from LevelProfile::main. When the
 * bar's shown value reaches a star's score, ScoreBar raises the session's star count first and
 * then invokes onStarGet, which ScoreBarStar listens to from Awake to OnDestroy. ScoreStar polls a
 * score on its own, ScoreStarFromMemory reads the best score kept for a level, and ScoreBubble is
 * a short-lived text that destroys itself.
 */
#include "game/session/ScoreWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/player/ProfileAssistant.h"
#include "game/session/Level.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace game {

eng::Signal<StarType> ScoreBar::onStarGet;

const std::array<eng::Color, 6> ScoreBubble::colors{{
    {1, 0.3f, 0.3f, 1},
    {0.3f, 1, 0.3f, 1},
    {0.3f, 0.8f, 1, 1},
    {1, 1, 0.3f, 1},
    {1, 0.3f, 1, 1},
    {1, 0.6f, 0.3f, 1},
}};

namespace {

// The signal is static and outlives the widgets that listen to it, so its listeners are dropped as
// part of the static reset.
const eng::StaticReset kReset([] { ScoreBar::onStarGet.RemoveAllListeners(); });

int StarScoreOf(const LevelProfile& p, StarType star) {
  switch (star) {
    case StarType::First: return p.firstStarScore;
    case StarType::Second: return p.secondStarScore;
    case StarType::Third: return p.thirdStarScore;
  }
  // Reached only by a value outside the three enumerators.
  return 0;
}

// Points at the assistant's own profile, so use it at once and do not keep it; null until a local
// profile exists.
const UserProfile* BoardProfile() {
  return ProfileAssistant::main && ProfileAssistant::main->local_profile ? &*ProfileAssistant::main->local_profile
                                                                        : nullptr;
}

int BestScore(int level) {
  const UserProfile* p = BoardProfile();
  return p ? p->GetScore(level) : 0;
}

// The pace of the bar and the counter: empty to full in no less than about 3.3 s.
float CountUp(float current, float target, float unscaledDelta) {
  const LevelProfile* p = LevelProfile::main.get();
  // With a third star at 3000 points, a frame of 0.1 s gives a step of 90, so 0 to 3000 takes
  // about 3.3 s. Without a level the step is 0 and the shown value stays where it is.
  const float step = unscaledDelta * static_cast<float>(p ? p->thirdStarScore : 0) * 0.3f;
  // Landing exactly on the target once it is within one step keeps the value from swinging around
  // it. The same step works downward when the score drops below what is shown.
  if (std::abs(target - current) <= step) return target;
  return current + (target > current ? step : -step);
}

}  // namespace

int StarScore(StarType star) {
  const LevelProfile* p = LevelProfile::main.get();
  return p ? StarScoreOf(*p, star) : 0;
}

// --- score bar ---

void ScoreBar::OnEnable() {
  // Starting from the present score avoids a count up from 0 each time the bar is shown again.
  if (SessionAssistant::main) current = static_cast<float>(SessionAssistant::main->scoreA);
}

void ScoreBar::Update() {
  SessionAssistant* s = SessionAssistant::main.get();
  const LevelProfile* p = LevelProfile::main.get();
  // A level without a third star score has no bar to fill.
  if (!s || !p || p->thirdStarScore <= 0) return;
  const float third = static_cast<float>(p->thirdStarScore);
  target = std::min(static_cast<float>(s->scoreA), third);
  current = CountUp(current, target, world().time().unscaledDeltaTime);
  // The early return above guarantees that third is positive, so this division is sound.
  if (slider) slider->SetValue(current / third);
  // Stars follow the shown value, not the score itself, so they light as the bar gets there. The
  // three checks run in rising order and each raises the count for the next, so a frame that
  // passes several scores still awards every star in turn. The session's count also keeps a star
  // from being awarded twice.
  if (s->stars <= 0 && current >= static_cast<float>(p->firstStarScore)) {
    s->stars = 1;
    onStarGet.Invoke(StarType::First);
  }
  if (s->stars <= 1 && current >= static_cast<float>(p->secondStarScore)) {
    s->stars = 2;
    onStarGet.Invoke(StarType::Second);
  }
  if (s->stars <= 2 && current >= third) {
    s->stars = 3;
    onStarGet.Invoke(StarType::Third);
  }
}

// --- notch ---

void ScoreBarNotch::OnEnable() {
  const LevelProfile* p = LevelProfile::main.get();
  if (!p || p->thirdStarScore <= 0) return;
  const eng::Transform* parent = transform().parent();
  const eng::UIWidget* bar = parent ? parent->gameObject().GetComponent<eng::UIWidget>() : nullptr;
  if (!bar) return;
  const float width = static_cast<float>(bar->width);
  const float share = static_cast<float>(StarScoreOf(*p, star)) / static_cast<float>(p->thirdStarScore);
  // Our widgets stand on their centre: the bar's left edge is at minus half its width.
  eng::Vector3 at = transform().localPosition();
  // On a bar 400 wide, a star at 1000 of 4000 points has a share of 0.25 and lands at -200 + 100 =
  // -100.
  at.x = -0.5f * width + share * width;
  transform().SetLocalPosition(at);
}

// --- bar star ---

void ScoreBarStar::Awake() {
  if (!anim) anim = gameObject().GetComponent<eng::Animation>();
  if (!image) image = gameObject().GetComponent<eng::CanvasImage>();
  if (anim) state = anim->clip();
  // The listener holds a reference that it tests before use, so a call after the star is gone does
  // nothing.
  eng::Ref<ScoreBarStar> self = this;
  listener_ = ScoreBar::onStarGet.AddListener([self](StarType star) {
    if (self) self->OnStarGet(star);
  });
}

void ScoreBarStar::OnDestroy() { ScoreBar::onStarGet.RemoveListener(listener_); }

void ScoreBarStar::OnEnable() {
  transform().SetLocalScale({0, 0, 0});
  const int stars = SessionAssistant::main ? SessionAssistant::main->stars : 0;
  // The enum counts from 0 and the session from 1: with 2 stars, First (0) and Second (1) are lit
  // and Third (2) is not.
  filled = stars > static_cast<int>(starType);
  Refresh();
}

void ScoreBarStar::Refresh() {
  if (image) image->SetEnabled(filled);
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalRotation(eng::Quaternion::Identity());
  transform().SetLocalScale({1, 1, 1});
}

void ScoreBarStar::OnStarGet(StarType star) {
  // A star that is hidden when its award comes can skip it: ScoreBar has already raised the
  // session's count, and OnEnable reads the state from there.
  if (star != starType || !gameObject().activeInHierarchy()) return;
  filled = true;
  if (image) image->SetEnabled(true);
  if (anim) {
    anim->SetEnabled(true);
    anim->Play(state);
  }
}

// --- counter ---

void ScoreCounter::OnEnable() {
  if (SessionAssistant::main) current = static_cast<float>(SessionAssistant::main->scoreA);
}

void ScoreCounter::Update() {
  SessionAssistant* s = SessionAssistant::main.get();
  if (!s) return;
  target = static_cast<float>(s->scoreA);
  current = CountUp(current, target, world().time().unscaledDeltaTime);
  if (label) SetLabelText(*label, std::to_string(static_cast<long long>(std::lround(current))));
}

// --- star ---

void ScoreStar::OnEnable() {
  filled = false;
  lastUpdate = 0;
  if (!image) return;
  // Without a sprite for the empty star the image is hidden instead, and Update enables it again
  // on filling.
  if (emptyStar.empty()) {
    image->SetEnabled(false);
  } else {
    image->spriteName = emptyStar;
  }
}

void ScoreStar::Update() {
  // A filled star stops checking until OnEnable clears it.
  if (filled) return;
  const float now = static_cast<float>(world().time().unscaledTime);
  if (lastUpdate > 0 && now - lastUpdate < 0.5f) return;
  // Zero means that no check has run yet, so a check at time 0 is stored as a tiny positive value;
  // otherwise the half-second wait would be skipped.
  lastUpdate = std::max(now, 1e-6f);
  const int threshold = StarScore(starType);
  int score = 0;
  if (fromCurrentScore) {
    score = SessionAssistant::main ? SessionAssistant::main->scoreA : 0;
  } else if (const LevelProfile* p = LevelProfile::main.get()) {
    score = BestScore(p->level);
  }
  // Reaching the star's score exactly is enough here.
  filled = threshold <= score;
  if (anim) anim->SetEnabled(filled);
  if (filled && image) {
    image->SetEnabled(true);
    image->spriteName = fullStar;
  }
}

// --- stars from memory ---

int ScoreStarFromMemory::HowManyStars(int level) {
  auto it = Level::all.find(level);
  if (it == Level::all.end() || !it->second) return 0;
  const LevelProfile& p = *it->second;
  const int s = BestScore(level);
  int n = 0;
  if (s > p.firstStarScore) n = 1;
  // The comparisons are strict: with star scores of 1000, 2000 and 3000, a best score of 2000
  // gives 1 star and 2001 gives 2.
  if (n == 1 && s > p.secondStarScore) n = 2;
  if (s > p.thirdStarScore) n += 1;
  return n;
}

void ScoreStarFromMemory::Resresh() {
  const int n = HowManyStars(level);
  const std::string* sprite = n == 3 ? &threeStar : n == 2 ? &twoStar : n == 1 ? &oneStar : nullptr;
  if (image) {
    image->SetEnabled(sprite != nullptr);
    if (sprite) image->spriteName = *sprite;
  }
  if (srenderer) srenderer->spriteName = sprite ? *sprite : std::string();
}

// --- bubble ---

eng::Color ScoreBubble::ColorOf(int id) {
  return id >= 0 && id < 6 ? colors[static_cast<size_t>(id)] : eng::Color{1, 0.92f, 0.016f, 1};
}

// Returns null when there is no content assistant or no bubble item. The score and colour are set
// after the item is made, and Start is what turns them into text, so both must be in place before
// Start runs.
ScoreBubble* ScoreBubble::Bubbling(int score, const eng::Transform& trans, int id) {
  if (!ContentAssistant::main) return nullptr;
  auto* bubble = ContentAssistant::main->GetItem<ScoreBubble>(kTemplate, trans.position());
  if (!bubble) return nullptr;
  bubble->score = score;
  bubble->colorID = id;
  return bubble;
}

void ScoreBubble::Start() {
  if (text) {
    text->text = std::to_string(score);
    text->color = ColorOf(colorID);
  }
  if (Slot::folder) transform().SetParent(Slot::folder.get(), true);
  if (animationc) animationc->Play();
}

void ScoreBubble::Update() {
  // A bubble lives as long as its animation plays; one without an animation goes at its first
  // update.
  if (animationc && animationc->isPlaying()) return;
  world().Destroy(&gameObject());
}

}  // namespace game
