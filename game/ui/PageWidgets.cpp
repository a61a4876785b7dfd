/*
 * Small page widgets that poll game state and push it into the UI. DinaLabel is the largest: a
 * static table maps words to functions, and Refresh calls the function for each key and formats
 * the results into the text. The others toggle children by screen shape, copy the waiting status
 * into a label and pass the Escape key to a button.
 */
#include "game/ui/PageWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Utils.h"
#include "game/player/ProfileAssistant.h"
#include "game/rules/GameSetting.h"
#include "game/ui/UIAssistant.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <cstdio>

namespace game {

std::map<std::string, std::function<std::string()>> DinaLabel::words;
bool DinaLabel::initialized = false;

namespace {

const UserProfile* Profile() {
  return ProfileAssistant::main && ProfileAssistant::main->local_profile ? &*ProfileAssistant::main->local_profile
                                                                        : nullptr;
}

// Time until next_live_time as minutes and seconds, with part seconds dropped. 754 s gives
// "12:34"; hours are not split off, so 3661 s gives "61:01". A missing profile or world, or a time
// already past, gives "00:00".
std::string NextLiveTimer() {
  const UserProfile* p = Profile();
  eng::World* world = eng::World::Current();
  if (!p || !world) return "00:00";
  std::int64_t now = eng::ToTicks(world->clock().UtcNow());
  std::int64_t left = (p->next_live_time.Ticks() - now) / eng::kTicksPerSecond;
  if (left <= 0) return "00:00";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
  return buf;
}

}  // namespace

// The functions are stored, not their results, so a word is worked out anew at each refresh and
// follows the selected level and profile.
void DinaLabel::InitWords() {
  if (initialized) return;
  initialized = true;
  words["CurrentLevel"] = [] { return std::to_string(GameSetting::selectedLevel()); };
  words["BestScore"] = [] {
    const UserProfile* p = Profile();
    return std::to_string(p ? p->GetScore(GameSetting::selectedLevel()) : 0);
  };
  words["WaitingStatus"] = [] { return Utils::waitingStatus; };
  words["LivesCount"] = [] {
    const UserProfile* p = Profile();
    return std::to_string(p ? p->Item("live") : 0);
  };
  words["NextLiveTimer"] = NextLiveTimer;
}

void DinaLabel::SetWord(const std::string& word, std::function<std::string()> value) {
  // The built-in words go in first; otherwise a later InitWords would overwrite a word set here
  // under the same name.
  InitWords();
  words[word] = std::move(value);
}

std::string DinaLabel::Word(const std::string& word) {
  // Uses find because operator[] would add an empty entry for each unknown word.
  auto it = words.find(word);
  return it != words.end() && it->second ? it->second() : std::string();
}

void DinaLabel::Awake() {
  if (!label) label = GetComponent<eng::CanvasText>();
  InitWords();
}

void DinaLabel::OnEnable() {
  // Restarts the delay, since the refresh below has just brought the text up to date.
  lastTime = world().time().unscaledTime;
  Refresh();
}

void DinaLabel::Update() {
  if (updateDelay <= 0) return;
  double now = world().time().unscaledTime;
  if (now - lastTime < updateDelay) return;
  // Counts from now, not from the missed due time, so a long frame leads to one refresh and not a
  // burst.
  lastTime = now;
  Refresh();
}

void DinaLabel::Refresh() {
  if (!label) return;
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (const std::string& k : keys) values.push_back(Word(k));
  SetLabelText(*label, Util::Format(text, values));
}

void ScreenOrientationMask::Awake() {
  // The callback captures this, so OnDestroy must remove it or a resize would call into a dead
  // object.
  UIAssistant::onScreenResize.Add(this, [this] { UpdateContent(); });
}

void ScreenOrientationMask::OnDestroy() { UIAssistant::onScreenResize.Remove(this); }

void ScreenOrientationMask::UpdateContent() {
  const auto& app = world().app();
  // A square screen counts as portrait. At 1920x1080 portrait is false, so a Landscape mask shows
  // its children and a Portrait mask hides them.
  bool portrait = app.screenHeight >= app.screenWidth;
  bool show = portrait == (screenOrientation == ScreenOrientation::Portrait);
  for (eng::Transform* child : transform().children()) child->gameObject().SetActive(show);
}

void DisplayWaitingState::OnEnable() {
  if (!lbState) lbState = GetComponent<eng::UILabel>();
  if (!lbState) SetEnabled(false);
}

void DisplayWaitingState::Update() {
  // Compares first, so the label is written only when the status has changed.
  if (lbState && lbState->text != Utils::waitingStatus) SetLabelText(*lbState, Utils::waitingStatus);
}

void AndroidBackButton::Awake() {
  if (!button) button = GetComponent<eng::UIButton>();
}

void AndroidBackButton::Update() {
  if (button && world().input().GetKeyDown(eng::Key::Escape)) button->onClick.Invoke();
}

}  // namespace game
