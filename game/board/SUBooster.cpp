/*
 * Runs a start-up booster from its first frame until it destroys its own object. Start uses up the
 * item and the bag entry, then BoosterRountine alternates a batch with a wait on the share of the
 * level's limit that is left. The subclasses supply only the batch, and each batch first waits for
 * a quiet board.
 */
#include "game/board/SUBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/InLevelBoosters.h"
#include "game/board/SUBoosterButton.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>
#include <cmath>

namespace game {

void SUBooster::Start() {
  booster::TakeItem(ItemId());
  std::erase(SUBoosterButton::bag, std::string(ItemId()));
  StartRoutine(BoosterRountine(), "SUBooster.BoosterRountine");
}

eng::Routine SUBooster::WaitGate() { co_await booster::WaitQuietBoard(0.3f); }

eng::Routine SUBooster::BoosterRountine() {
  count = total;
  while (count > 0) {
    co_await Batch();
    // Lowered before the wait, so the wait looks at the batches still to come. With total 4, count
    // is 3 after the first batch, and the second waits until the share drops below 3/4. Without a
    // session the share reads 0 and nothing is waited for.
    --count;
    // Checked before waiting: with no batch left the share of the limit can never fall
    // below 0, and the booster would wait for ever.
    while (MustWait(SessionAssistant::main ? SessionAssistant::main->GetResource() : 0, total, count))
      co_await eng::NextFrame{};
  }
  world().Destroy(&gameObject());
}

eng::Routine SUBoosterBombs::Batch() {
  co_await WaitGate();
  if (FieldAssistant::main) FieldAssistant::main->AddPowerupA("SimpleBomb", -1, false);
  // Waits again, so the cross bomb is planted only once the board has settled after the first
  // bomb.
  co_await WaitGate();
  if (FieldAssistant::main) FieldAssistant::main->AddPowerupA("CrossBomb", -1, false);
}

eng::Routine SUBoosterRainbow::Batch() {
  co_await WaitGate();
  if (FieldAssistant::main) FieldAssistant::main->AddPowerupA("RainbowHeart", -1, false);
}

eng::Routine SUBoosterLadybird::Batch() {
  co_await WaitGate();
  eng::Random& random = SessionAssistant::BoardRandom();
  const std::string& colour = Chip::chipTypes[static_cast<size_t>(random.Range(0, int(Chip::chipTypes.size())))];
  const float theta = random.Range(0.0f, 360.0f) * 3.14159265f / 180.0f;
  if (!ContentAssistant::main) co_return;
  eng::GameObject* go = ContentAssistant::main->GetItem("Ladybird" + colour);
  if (!go) {
    eng::LogError("SUBoosterLadybird: no template Ladybird{}", colour);
    co_return;
  }
  // The angle was turned into radians above: 90 degrees puts the ladybird at about (0, 6, 0).
  go->transform().SetPosition({kRadius * std::cos(theta), kRadius * std::sin(theta), 0});
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
  if (Chip* chip = go->GetComponent<Chip>()) chip->DestroyChip();
}

}  // namespace game
