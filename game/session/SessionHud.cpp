/*
 * Pausing is bracketed by two nested panel callbacks: the game stops before the description comes
 * in and resumes only after it has been dismissed. The labels work by pull: a word is bound to a
 * function that looks up the current session or profile when it is called, so a changed value
 * needs no push from here.
 */
#include "game/session/SessionAssistant.h"

#include "game/board/Utils.h"
#include "game/session/UiMissionDesc.h"
#include "game/ui/PageWidgets.h"

#include <string>

// The session's side of the level display: the description opened during play and the
// live words the display's labels read.
namespace game {

void SessionAssistant::ShowSubMissionDesc() {
  if (!UiMissionDesc::ins) return;
  GamePause();
  // Held by reference in both callbacks, because the panel may call back after the session is
  // gone.
  eng::Ref<SessionAssistant> self = this;
  UiMissionDesc::ins->BringIn([self](Result) {
    if (!UiMissionDesc::ins) return;
    UiMissionDesc::ins->DissMiss([self] {
      if (self) self->GameResume();
    });
  });
}

void SessionAssistant::RegisterWords() {
  // Wraps a reader so that it finds the session at call time and yields an empty string when there
  // is none; a captured session could go stale.
  auto session = [](auto read) {
    return [read] { return SessionAssistant::main ? read(*SessionAssistant::main) : std::string(); };
  };
  auto profile = [](auto read) {
    return [read] { return LevelProfile::main ? read(*LevelProfile::main) : std::string(); };
  };
  DinaLabel::SetWord("CurrentScore", session([](const SessionAssistant& s) { return std::to_string(s.scoreA); }));
  DinaLabel::SetWord("FirstStarScore",
                     profile([](const LevelProfile& p) { return std::to_string(p.firstStarScore); }));
  DinaLabel::SetWord("SecondStarScore",
                     profile([](const LevelProfile& p) { return std::to_string(p.secondStarScore); }));
  DinaLabel::SetWord("ThirdStarScore",
                     profile([](const LevelProfile& p) { return std::to_string(p.thirdStarScore); }));
  DinaLabel::SetWord("SugarCount",
                     session([](const SessionAssistant& s) { return std::to_string(s.targetSugarDropsCount); }));
  DinaLabel::SetWord("SugarCountTotal",
                     profile([](const LevelProfile& p) { return std::to_string(p.targetSugarDropsCount); }));
  DinaLabel::SetWord("CurrentMoves", session([](const SessionAssistant& s) { return std::to_string(s.movesCount()); }));
  DinaLabel::SetWord("CurrentTime", session([](const SessionAssistant& s) { return Utils::ToTimerFormat(s.timeLeft); }));
  DinaLabel::SetWord("TargetModeName", session([](const SessionAssistant& s) { return s.GetTargetModeName(); }));
}

}  // namespace game
