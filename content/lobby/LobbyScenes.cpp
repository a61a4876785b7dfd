/*
 * Registers the templates and scene builders for the lobby, the level and the smithy, and builds
 * the lobby itself in code. RegisterLobbyScenes hands over the builder functions; the lobby's
 * objects appear when the world later runs its builder. BuildLobby then works from the bottom up:
 * UI root, screens, map, popups, curtain, and after them the managers that need pointers to the UI
 * made before. Templates are found by name, so they have to be registered before a scene that
 * loads them is built.
 */
#include "content/battle/BattleTemplates.h"
#include "content/lobby/LobbyScenes.h"

#include "content/level/LevelScene.h"
#include "content/level/EndPopups.h"
#include "content/lobby/InventoryScreen.h"
#include "content/lobby/ItemPopups.h"
#include "content/lobby/MapTemplates.h"
#include "content/lobby/MenuScreens.h"
#include "content/lobby/ParticleTemplates.h"
#include "content/shop/CashShopGoods.h"
#include "content/shop/OptionScreens.h"
#include "content/shop/ShopScreens.h"
#include "content/upgrade/UpgradeScene.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/app/MainManager.h"
#include "game/app/UILoading.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiResource.h"
#include "game/player/ProfileAssistant.h"
#include "game/player/UserData.h"
#include "game/session/Level.h"
#include "game/data/ItemStage.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/PageWidgets.h"
#include "game/ui/UiCam.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <functional>
#include <memory>
#include <string>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

constexpr eng::Color kCurtain{0.05f, 0.06f, 0.12f, 1};
constexpr int kDepthScreens = 10;
// The curtain carries its own panel with this depth, so its place in the drawing order does not
// depend on which parent BuildLobby finds for it.
constexpr int kDepthCurtain = 800;

// Depth 6 puts the text in front of the curtain's cloth, which has depth 0 in the same panel.
eng::UILabel* AddText(eng::GameObject& parent, const char* name, eng::Vector2 at, int width, int height, int font,
                      eng::Color color, const std::string& text) {
  eng::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  go->transform().SetLocalPosition({at.x, at.y, 0});
  eng::UILabel* label = MakeLabel(*go, width, height, font, color, 6);
  game::SetLabelText(*label, text);
  return label;
}

// A panel object at a depth under the parent.
eng::GameObject* AddPanel(eng::GameObject& parent, const char* name, int depth) {
  eng::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  go->AddComponent<eng::UIPanel>()->depth = depth;
  return go;
}

// The empty path makes the curve move the object that holds the animation. With down set, Y runs
// from kScreenHeight to 0 in 0.4 seconds; otherwise it runs from 0 back up. Each clip starts where
// the other ends, so playing them in turn gives no jump.
eng::ClipHandle CurtainClip(const char* name, bool down) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = kCurtainSeconds;
  float up = float(style::kScreenHeight);
  clip->Curve("", ClipProperty::PositionY,
              down ? AnimationCurve::EaseInOut(0, up, kCurtainSeconds, 0) : AnimationCurve::EaseInOut(0, 0, kCurtainSeconds, up));
  return clip;
}

// The work is split over two objects: the outer one keeps the panel and UILoading, while the child
// "Animation" holds the clips, the cloth and the texts. The clips write the child's Y, so the
// outer object can be placed anywhere without the curve overwriting it. Automatic play is off, so
// the curtain moves when a clip is started through the PRealTimeAnimation.
eng::GameObject* BuildCurtain(eng::World& world) {
  eng::GameObject* go = world.CreateObject("UILoading");
  auto* panel = go->AddComponent<eng::UIPanel>();
  panel->depth = kDepthCurtain;
  auto* curtain = go->AddComponent<game::UILoading>();
  curtain->myPanel = panel;
  eng::GameObject* animated = world.CreateObject("Animation", &go->transform());
  auto* animation = animated->AddComponent<eng::Animation>();
  animation->playAutomatically = false;
  animation->AddClip(CurtainClip("BringIn", true));
  animation->AddClip(CurtainClip("DissMiss", false));
  curtain->anim = animated->AddComponent<game::PRealTimeAnimation>();
  eng::GameObject* cloth = world.CreateObject("Cloth", &animated->transform());
  // Taller than the screen so no edge shows on a wide window; it takes every tap.
  MakeTappableSprite(*cloth, style::kSpriteWhite, style::kScreenWidth * 2, style::kScreenHeight + 200, kCurtain, 0);
  AddText(*animated, "Text", {0, -40}, 600, 80, style::kFontTitle, style::kTextGold, "Loading");
  // The level's set-up says what it is making.
  eng::UILabel* status = AddText(*animated, "Status", {0, -110}, 600, 60, style::kFontBody, style::kTextLight, "");
  status->gameObject().AddComponent<game::DisplayWaitingState>()->lbState = status;
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

// The lobby passes camera depth 10, while the map cameras in MapTemplates.cpp use 0, which keeps
// the UI in front of the map.
eng::UIRoot* MakeRoot(eng::World& world, const char* name, float cameraDepth) {
  eng::UIRoot* root = eng::UIRoot::Create(world, name, cameraDepth);
  root->camera()->gameObject().AddComponent<game::UiCam>();
  return root;
}

// The developer console, and test buttons that open and close the resource bar.
void BuildDevTools(eng::World& world) {
  world.CreateObject("DebugPanel")->AddComponent<game::DebugPanel>();
  eng::GameObject* row = world.CreateObject("PTestGUI");
  auto* buttons = row->AddComponent<game::PTestGUI>();
  buttons->sizeX = 120;
  buttons->items = {{"Bar in", row, "TestUiResourceBringIn"}, {"Bar out", row, "TestUiResourceDissMiss"}};
  // The manager is looked up when the entry is chosen, not when it is added, so a later instance
  // is used and a missing one makes the entry do nothing.
  game::DebugPanel::AddDelegate("Restart", [] {
    if (game::MainManager::ins) game::MainManager::ins->ReStartGame();
  });
}

void BuildLobby(eng::World& world, bool devTools) {
  // RegisterLobbyScenes normally did this already; the test avoids registering the popup templates
  // a second time.
  if (!world.resources().HasTemplate(game::UiMsg::kTemplate)) RegisterPopupTemplates(world);
  eng::UIRoot* root = MakeRoot(world, "UI Root", 10);
  root->gameObject().AddComponent<game::UiRootMain>();
  eng::GameObject& rootGo = root->gameObject();
  eng::GameObject* screens = AddPanel(rootGo, "Screens", kDepthScreens);

  // The stage map: world art under its own camera, below every screen.
  eng::GameObject* mapGo = world.CreateObject("GameMap");
  auto* gameMap = mapGo->AddComponent<game::GameMap>();
  // World w lands at index w, from 0 to 6, the same numbering that the world gates use for their
  // targetIndex. Keep the order when adding worlds.
  for (int w = 0; w < kMapWorlds; ++w) gameMap->worlds.push_back(world.resources().LoadTemplate(WorldTemplate(w)));

  BuildResourceBar(world, *screens);
  BuildMainMenu(world, *screens);
  BuildLevelInfo(world, *screens);

  BuildInventory(world, *screens, rootGo.transform());

  // Popups, with the curtain over everything but the toast.
  BuildPopupLayer(world, rootGo.transform());
  // The layer is fetched by its path, so renaming "UI Root" or "Popups" breaks the link. If the
  // lookup fails, the four popup builders are skipped and the curtain goes directly under the root
  // instead.
  eng::GameObject* popups = world.Find("UI Root/Popups");
  if (popups) BuildItemPopups(world, popups->transform());
  if (popups) BuildShopPopups(world, popups->transform());
  if (popups) BuildOptionPopups(world, popups->transform());
  if (popups) BuildNoMoreHeart(world, *popups);
  world.resources().Instantiate("UI/UILoading", popups ? &popups->transform() : &rootGo.transform());
  // Comes after the screens, popups and curtain, so that all of them already hang under the root.
  game::Util::ChangeLayer(rootGo, kUiLayer);

  world.CreateObject("ProfileAssistant")->AddComponent<game::ProfileAssistant>();
  // One object per level layout; each registers its profile when it wakes.
  game::Level::BuildLevelObjects(world, world.CreateObject("Levels")->transform());
  AddCashShopInfoHolder(world);
  // Created after the UI because its fields point at the Screens panel and the root made above.
  auto* director = world.CreateObject("MainManager")->AddComponent<game::MainManager>();
  director->panelMsg = screens->GetComponent<eng::UIPanel>();
  director->tnMsgParent = &rootGo.transform();
  // Loops made by tools/sounds/music_loops.py.
  director->clipBgmMain = eng::Presentation::Of(world).audio().Load("Audio/BGM/LobbyMain.wav");
  director->clipBgmInventory = eng::Presentation::Of(world).audio().Load("Audio/BGM/LobbyInventory.wav");
  if (devTools) BuildDevTools(world);
}

}  // namespace

// Call this before any of the three scenes is built. The order among the template calls shown here
// matters less than that they all come before a scene loads a template by name.
void RegisterLobbyScenes(eng::World& world, bool devTools) {
  RegisterBattleTemplates(world);
  RegisterMapTemplates(world);
  RegisterMenuTemplates(world);
  RegisterPopupTemplates(world);
  world.resources().RegisterTemplate("UI/UILoading", BuildCurtain);
  RegisterParticleTemplates(world);
  RegisterInventoryTemplates(world);
  RegisterItemPopupTemplates(world);
  RegisterUpgradeTemplates(world);
  RegisterShopTemplates(world);
  // The flag is captured by value because the builder runs after this function has returned. The
  // upgrade scene's builder takes no such flag.
  world.scenes().Register(kLobbyScene, [devTools](eng::World& w) { BuildLobby(w, devTools); });
  world.scenes().Register(kLevelScene, [devTools](eng::World& w) { BuildLevelScene(w, devTools); });
  world.scenes().Register(kUpgradeScene, BuildUpgradeScene);
}

}  // namespace content
