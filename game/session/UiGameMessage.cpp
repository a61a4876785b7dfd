/*
 * Floats short battle texts over the units and removes them again. A damage call from the battle
 * reaches the shared UiGameMessage, which creates an item from its template, moves it from the
 * battle camera's view to the UI camera's, and hands it the text. From then on the item looks
 * after itself: it sets its colour, plays its clip and destroys its object after a fixed time.
 */
#include "game/session/UiGameMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BattleHooks.h"
#include "game/ui/UiCam.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiGameMessage> UiGameMessage::ins;

eng::Color UiGameMessageItem::TopColor(MsgType kind) {
  switch (kind) {
    case MsgType::PlayerDamage: return {1, 0.725f, 0.133f, 1};
    case MsgType::PlayerHeal: return {0.21f, 0.725f, 0.21f, 1};
    case MsgType::EnemyDamaga: return {1, 0.207f, 0.207f, 1};
  }
  return eng::Color::White();
}

std::string UiGameMessageItem::Text(const std::string& msg, MsgType kind) {
  // Only healing gets a prefix: "12" becomes "HP 12", while damage stays "12".
  return kind == MsgType::PlayerHeal ? "HP " + msg : msg;
}

void UiGameMessageItem::PlayOneShot(const std::string& msg, MsgType kind) {
  if (lbMsg) {
    lbMsg->applyGradient = true;
    lbMsg->gradientTop = TopColor(kind);
    SetLabelText(*lbMsg, Text(msg, kind));
  }
  if (ani) ani->Play(ani->animSelf() ? ani->animSelf()->clip() : std::string());
  StartRoutine(LiveThenGo(), "UiGameMessageItem");
}

eng::Routine UiGameMessageItem::LiveThenGo() {
  // The lifetime is destoryTime alone; the length of the clip is not consulted.
  co_await eng::WaitSeconds{destoryTime};
  world().Destroy(&gameObject());
}

UiGameMessageItem* UiGameMessage::PlayOneShot(const std::string& msg, UnitType unitType, eng::Vector3 posDamage) {
  if (!itemGameMessage) return nullptr;
  eng::Transform* parent = tnBody ? tnBody.get() : &transform();
  eng::GameObject* go = Util::Instantiate(itemGameMessage, parent);
  if (!go) return nullptr;
  // Seen by the camera that sees its layer.
  Util::ChangeLayer(*go, parent->gameObject().layer());
  eng::Camera* ui = UiCam::ins && UiCam::ins->cam ? UiCam::ins->cam.get() : nullptr;
  // Viewport coordinates link the two cameras: a unit in the middle of the battle view is placed
  // in the middle of the UI view. If either camera is missing, the text stays where it was
  // created.
  if (battleCam && ui) {
    const eng::Vector3 viewport = battleCam->WorldToViewportPoint(posDamage);
    eng::Vector3 at = ui->ViewportToWorldPoint(viewport);
    // The depth belongs to the battle scene, so the item keeps its own z on the UI.
    at.z = go->transform().position().z;
    go->transform().SetPosition(at);
  }
  auto* item = go->GetComponent<UiGameMessageItem>();
  if (item) item->PlayOneShot(msg, unitType == UnitType::Player ? MsgType::PlayerDamage : MsgType::EnemyDamaga);
  return item;
}

// The battle's floating damage goes to the level's message layer when there is one.
void BattleHooks::ShowDamage(int damage, UnitType type, eng::Vector3 position) {
  if (UiGameMessage::ins) UiGameMessage::ins->PlayOneShot(std::to_string(damage), type, position);
}

}  // namespace game
