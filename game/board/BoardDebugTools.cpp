/*
 * Shows the board's and the battle's state in overlay windows and turns chips into power-ups on
 * request. Update copies values from the session, battle and UI singletons into plain fields, and
 * DrawGui prints those copies. A power-up request is not carried out on the spot: MakeDebugPowerUp
 * puts a triggered DebugPowerUp on the chip, and that component's Update does the replacing. The
 * windows register a callback that captures this, so each Awake is paired with an OnDestroy that
 * removes the tool again.
 */
#include "game/board/BoardDebugTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/DevGui.h"
#include "game/ui/UiSystem.h"

#include <imgui.h>

#include <array>

namespace game {

int Cheat::Gold = 0;
int Cheat::Cash = 0;
int Cheat::ClearStage = 0;

namespace {

// The chip on the object, destroyed and replaced in its cell by the power-up of its colour.
void ReplaceByPowerUp(Chip& chip, const std::string& powerUp) {
  Slot* cell = chip.parentSlot ? chip.parentSlot->slot.get() : nullptr;
  // Checked before anything is destroyed, so that a chip without a cell or a field stays as it is.
  if (!cell || !FieldAssistant::main) return;
  // Colour and position are copied first, because the chip is handed to Destroy before the new
  // piece is made.
  const int colour = chip.id;
  const eng::Vector3 at = chip.transform().position();
  chip.world().Destroy(&chip.gameObject());
  FieldAssistant::main->GetNewBombA(cell->x, cell->y, powerUp, at, colour, false);
}

// The order is the combo's index: pickKind_ 3 makes a RainbowHeart.
constexpr std::array<const char*, 6> kPowerUps = {"SimpleBomb", "CrossBomb", "ColorBomb",
                                                  "RainbowHeart", "Ladybird", "UltraColorBomb"};

}  // namespace

// True means that a chip was found and the request placed; the replacement follows in the new
// component's Update.
bool MakeDebugPowerUp(int x, int y, const std::string& powerUp) {
  Slot* cell = Slot::GetSlot(x, y);
  Chip* chip = cell ? cell->GetChip() : nullptr;
  if (!chip) return false;
  auto* tool = chip->gameObject().AddComponent<DebugPowerUp>();
  tool->toPowerUp = powerUp;
  tool->trigger = true;
  return true;
}

void DebugSessionViewer::Awake() {
  DevGui::Attach(world());
  DevGui::AddTool(this, [this] { DrawGui(); });
}

void DebugSessionViewer::OnDestroy() {
  DevGui::RemoveTool(this);
  DevGui::Detach(world());
}

void DebugSessionViewer::Update() {
  // Without a session the fields keep the last values they were given.
  if (SessionAssistant* s = SessionAssistant::main.get()) {
    animate = s->animate;
    matching = s->matching;
    gravity = s->gravity;
    battleIsOver = s->battleRoutineIsOverA;
    targetRoutineIsOver = s->targetRoutineIsOverA;
    resources = s->GetResource();
  }
  if (BattleAssistant::main) battleRoutine = BattleAssistant::main->IsRoutineRunning();
  if (UnitManager::ins) liveCount = UnitManager::ins->GetLiveEnemyCount();
  battleAction = BattleUnit::actionCount;
}

void DebugSessionViewer::DrawGui() {
  ImGui::SetNextWindowPos(ImVec2(460, 110), ImGuiCond_FirstUseEver);
  if (!ImGui::Begin("Board")) {
    // ImGui wants an End for every Begin, even when Begin returns false for a collapsed window.
    ImGui::End();
    return;
  }
  // Read at each draw, so the rectangle follows the window when it is moved or resized.
  ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  DevGui::CatchPresses(at.x, at.y, size.x, size.y);
  ImGui::Text("animate %d  matching %d  gravity %d", animate, matching, gravity);
  ImGui::Text("battle over %d  target over %d", int(battleIsOver), int(targetRoutineIsOver));
  ImGui::Text("enemies %d  resource %.2f", liveCount, resources);
  ImGui::Text("unit actions %d  battle routine %d", battleAction, int(battleRoutine));
  if (DebugView* view = world().FindObjectOfType<DebugView>())
    ImGui::Text("ui animation %d  loading %d", view->cntUiAnimation, view->cntLoading);
  ImGui::InputInt2("cell", pickCell_);
  ImGui::Combo("power-up", &pickKind_, kPowerUps.data(), int(kPowerUps.size()));
  // With six names only indices 0 to 5 may reach the array. The cell numbers are typed freely; a
  // cell without a chip makes MakeDebugPowerUp return false.
  if (ImGui::Button("Make") && pickKind_ >= 0 && pickKind_ < int(kPowerUps.size()))
    MakeDebugPowerUp(pickCell_[0], pickCell_[1], kPowerUps[static_cast<size_t>(pickKind_)]);
  ImGui::End();
}

void DebugView::Update() {
  cntUiAnimation = UiSystem::uiAnimationA;
  cntLoading = UiSystem::loading;
}

void DebugWho::Awake() {
  DevGui::Attach(world());
  DevGui::AddTool(this, [this] { DrawGui(); });
}

void DebugWho::OnDestroy() {
  DevGui::RemoveTool(this);
  DevGui::Detach(world());
}

void DebugWho::DrawGui() {
  if (!BattleAssistant::main) return;
  // Set without a condition at each draw, so this window stays put, unlike the board window, which
  // only starts at its position.
  ImGui::SetNextWindowPos(ImVec2(50, 50));
  ImGui::SetNextWindowSize(ImVec2(50, 300));
  ImGui::Begin("Who", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings);
  for (int hero : BattleAssistant::main->skillReadyHeros) ImGui::Text("%d", hero);
  ImGui::End();
}

void DebugPowerUp::Update() {
  if (!trigger) return;
  // Cleared before the work, so one trigger gives one attempt, and an empty name uses it up too.
  trigger = false;
  if (toPowerUp.empty()) return;
  if (Chip* chip = GetComponent<Chip>()) ReplaceByPowerUp(*chip, toPowerUp);
}

// The trigger starts out true here, so the chip is replaced at the first Update unless the flag
// was cleared before.
void DebugPowerUpLadybird::Update() {
  if (!trigger) return;
  trigger = false;
  if (Chip* chip = GetComponent<Chip>()) ReplaceByPowerUp(*chip, "Ladybird");
}

}  // namespace game
