#include "game/session/SessionWeeds.h"

#include "game/board/Utils.h"
#include "game/board/Weed.h"
#include "game/session/SessionAssistant.h"

namespace game {

eng::Routine WeedGrowthRoutine(SessionAssistant& session) {
  eng::Ref<SessionAssistant> s = &session;
  Weed::lastWeedCrush = session.swapEvent;
  Weed::seed = 0;
  int lastSeen = session.swapEvent;
  co_await eng::WaitSeconds{1};
  if (!s || Weed::all.empty()) co_return;
  // Captures by reference into this frame: GCC 12 destroys a lambda made inside co_await twice,
  // and a copied handle would then be released twice.
  auto swapped = [&s, &lastSeen] { return s && s->swapEvent > lastSeen; };
  auto quiet = [&s] { return s && s->CanIWait(); };
  while (s) {
    co_await Utils::WaitFor(swapped, 0.1f);
    if (!s) co_return;
    lastSeen = s->swapEvent;
    co_await Utils::WaitFor(quiet, 0.1f);
    if (!s) co_return;
    // A swap that broke a weed moved lastWeedCrush up to it: that swap plants nothing.
    if (Weed::lastWeedCrush < s->swapEvent) {
      Weed::seed += s->swapEvent - Weed::lastWeedCrush;
      Weed::lastWeedCrush = s->swapEvent;
      Weed::GrowA();
    }
    if (Weed::all.empty()) co_return;
  }
}

}  // namespace game
