/*
 * Draws a jagged line that follows two transforms. CreateLightning sets the ends, bend count and
 * colour, Start passes the look to the line renderer, and Update re-rolls the bend offsets at a
 * fixed rate and places the points. A missing or inactive end, or a call to Remove, starts a
 * routine that fades the line and destroys the object.
 */
#include "game/board/Lightning.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>

namespace game {

Lightning* Lightning::CreateLightning(int bend, eng::Transform* start, eng::Transform* end, eng::Color color) {
  Lightning* l = ContentAssistant::main ? ContentAssistant::main->GetItem<Lightning>(kTemplate) : nullptr;
  if (!l) return nullptr;
  l->start = start;
  l->end = end;
  l->bend = std::max(0, bend);
  l->color = color;
  // Sized with the count at once, so no frame can draw with a stale one.
  l->bendPoint.assign(static_cast<size_t>(l->bend), eng::Vector3{});
  return l;
}

void Lightning::Start() {
  line = GetComponent<eng::LineRenderer>();
  anim_ = GetComponent<eng::Animation>();
  bendPoint.assign(static_cast<size_t>(std::max(0, bend)), eng::Vector3{});
  if (line) {
    line->startColor = line->endColor = color;
    line->SetPositionCount(bend + 2);
    line->sortingLayerName = sortingLayer;
    line->sortingOrder = sortingOrder;
  }
  // Under the board's root "Slots", known to the cells, rather than searched for by name.
  eng::Transform* slots = Slot::folder ? Slot::folder.get() : nullptr;
  if (!slots)
    if (eng::GameObject* found = world().Find("Slots")) slots = &found->transform();
  if (slots) transform().SetParent(slots, true);
  transform().SetLocalScale({1, 1, 1});
}

void Lightning::Remove() {
  // Update calls this every frame while an end is missing; the flag, tested again in FadeOut,
  // keeps it to one fade.
  if (!destroing) StartRoutine(FadeOut(), "Lightning.FadeOut");
}

void Lightning::Update() {
  auto shown = [](const eng::Ref<eng::Transform>& t) { return t && t->gameObject().activeInHierarchy(); };
  if (!shown(start) || !shown(end)) {
    Remove();
    return;
  }
  // A fading line keeps its last ends, even if the objects move on.
  if (!destroing) {
    a = start->position();
    b = end->position();
  }
  distance = eng::Vector3::Distance(a, b);
  const float now = static_cast<float>(world().time().time);
  // At a frequency of 20 the offsets change at most every 0.05 seconds, whatever the frame rate.
  // The starting lastTime of -100 makes the first pass roll them at once.
  if (lastTime + 1 / frequency < now) {
    lastTime = now;
    eng::Random& random = SessionAssistant::EffectRandom();
    // Offsets reach a tenth of the distance either way on each axis: ends 5 apart give -0.5 to
    // 0.5.
    const float k = distance * 0.1f;
    for (eng::Vector3& p : bendPoint)
      p = {k * (2 * random.Value() - 1), k * (2 * random.Value() - 1), 0};
  }
  if (!line) return;
  const int n = static_cast<int>(bendPoint.size());
  line->SetPositionCount(n + 2);
  line->SetPosition(0, a);
  for (int i = 1; i <= n; ++i) {
    // Two bends sit at 1/3 and 2/3 of the way, so no bend falls on an end.
    const float t = std::clamp(static_cast<float>(i) / static_cast<float>(n + 1), 0.0f, 1.0f);
    line->SetPosition(i, a + (b - a) * t + bendPoint[static_cast<size_t>(i - 1)]);
  }
  line->SetPosition(n + 1, b);
}

eng::Routine Lightning::FadeOut() {
  if (destroing) co_return;
  destroing = true;
  while (anim_ && anim_->isPlaying()) co_await eng::NextFrame{};
  if (anim_ && anim_->Play("LightningFadeOut"))
    while (anim_->IsPlaying("LightningFadeOut")) co_await eng::NextFrame{};
  world().Destroy(&gameObject());
}

}  // namespace game
