#include "content/level/LevelScene.h"

#include "content/battle/BattleHud.h"
#include "content/battle/BattleTemplates.h"
#include "content/board/BoardTemplates.h"
#include "content/level/BoardSounds.h"
#include "content/level/EndPopups.h"
#include "content/level/LadybirdPanel.h"
#include "content/level/LevelBoosters.h"
#include "content/level/LevelHud.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/app/GameCamera.h"
#include "game/app/GameManager.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/UiButtonSound.h"
#include "game/battle/AutoCore.h"
#include "game/battle/UiShakkingBattleState.h"
#include "game/board/ContentAssistant.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/ControlAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/session/FieldBackground.h"
#include "game/session/FieldCam.h"
#include "game/session/GameField.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiGameLimit.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiCam.h"
#include "game/ui/Util.h"

namespace content {
namespace {

constexpr eng::Color kBase{0.075f, 0.102f, 0.188f, 1};
// The backdrop picture's size in UI pixels: wider than the screen, so a wider window shows
// no edge, and the top half of it; its foot fades into the base.
constexpr int kBackdropWidth = 1024;
constexpr int kBackdropHeight = 640;
constexpr int kDepthMenu = 5;
// Where the fight's ground stands, above the board, so a 9 x 9 board's fit puts the fight on
// the backdrop's ground band.
constexpr eng::Vector3 kBattleFieldAt{0, 3.9f, 0};
// Where the pause button sits: the top right corner under the resource bar, which the
// pause opens, clear of the fight's middle.
constexpr eng::Vector2 kPauseButtonAt{style::kScreenWidth / 2.0f - 64, style::kScreenHeight / 2.0f - 150};

eng::GameObject* Child(eng::GameObject& parent, const char* name, eng::Vector2 at = {}) {
  return MakeChild(parent, name, at);
}

// The backdrop: the full-screen base and the level's picture over its top half, under a
// camera of their own, drawn first, one UI pixel to a unit.
void BuildBackdrop(eng::World& world) {
  eng::UIRoot* root = eng::UIRoot::Create(world, "Backdrop Root", -10);
  eng::Camera* cam = root->camera();
  cam->gameObject().SetName("Backdrop Camera");
  cam->cullingMask = 1u << kBackdropLayer;
  cam->clearFlags = eng::CameraClear::SolidColor;
  cam->backgroundColor = kBase;
  cam->sendsEvents = false;

  eng::GameObject* base = Child(root->gameObject(), "FieldBackground");
  auto* image = base->AddComponent<eng::UISprite>();
  image->atlas = game::GameField::kAtlas;
  image->spriteName = kFieldBase;
  image->SetDimensions(style::kScreenWidth, style::kScreenHeight);
  image->depth = 0;
  base->AddComponent<game::FieldBackground>();

  eng::GameObject* picture =
      Child(root->gameObject(), "GameField", {0, (style::kScreenHeight - kBackdropHeight) / 2.0f});
  auto* sprite = picture->AddComponent<eng::SpriteRenderer>();
  sprite->atlas = game::GameField::kAtlas;
  sprite->size = {float(kBackdropWidth), float(kBackdropHeight)};
  sprite->sortingOrder = 10;
  auto* field = picture->AddComponent<game::GameField>();
  field->sprBackground = sprite;
  game::Util::ChangeLayer(root->gameObject(), kBackdropLayer);
}

// The board camera: it sees the board and the fight over the backdrop; the fit sizes it
// once the level plays.
eng::Camera* BuildBoardCamera(eng::World& world) {
  eng::GameObject* go = world.CreateObject("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<eng::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6;
  cam->depth = 1;
  cam->cullingMask = 1u << 0;
  cam->clearFlags = eng::CameraClear::Nothing;
  go->AddComponent<game::GameCamera>()->cam = cam;
  go->AddComponent<game::FieldCam>()->cam = cam;
  return cam;
}

// The board's swap animation and its press-and-drag input through the board camera.
void BuildBoardInput(eng::World& world, eng::Camera& cam) {
  world.CreateObject("AnimationAssistant")->AddComponent<game::AnimationAssistant>();
  world.CreateObject("ControlAssistant")->AddComponent<game::ControlAssistant>()->controlCamera = &cam;
}

eng::GameObject* AddPanel(eng::GameObject& parent, const char* name, int depth) {
  eng::GameObject* go = Child(parent, name);
  go->AddComponent<eng::UIPanel>()->depth = depth;
  return go;
}

// The level's menu bar with its round pause button; the session shows it as play starts.
eng::GameObject* BuildMenu(eng::GameObject& root) {
  eng::GameObject* menu = AddPanel(root, "GameMenu", kDepthMenu);
  eng::GameObject* button = Child(*menu, "BtnPause", kPauseButtonAt);
  MakeTappableSprite(*button, "ButtonPause", 96, 96, eng::Color::White(), 1);
  eng::Ref<game::UiGameMenu> bar = menu->AddComponent<game::UiGameMenu>();
  eng::UIButton::AddTo(*button)->onClick.AddListener([bar] {
    if (bar) bar->OnBtnPause();
  });
  button->AddComponent<game::UiButtonSound>();
  return menu;
}

void BuildLevelUi(eng::World& world, eng::Camera& battleCam) {
  eng::UIRoot* root = eng::UIRoot::Create(world, "Level UI Root", 5);
  root->camera()->gameObject().AddComponent<game::UiCam>();
  eng::GameObject* menu = BuildMenu(root->gameObject());
  BuildBattleHud(root->gameObject());
  BuildLevelHud(world, root->gameObject(), *menu, battleCam);
  BuildLadybirdPanel(root->gameObject());
  BuildEndPopups(world, root->gameObject());
  BuildLevelBoosters(world, root->gameObject());
  game::Util::ChangeLayer(root->gameObject(), kUiLayer);
}

// The board's template registry, filled; the director's set-up initialises it.
void BuildRegistry(eng::World& world) {
  if (!world.resources().HasTemplate(BoardTemplatePaths().front())) RegisterBoardTemplates(world);
  auto* registry = world.CreateObject("ContentAssistant")->AddComponent<game::ContentAssistant>();
  for (const std::string& path : BoardTemplatePaths())
    registry->cItems.push_back({world.resources().LoadTemplate(path), "Board"});
  RegisterLevelHudTemplates(world);
  registry->cItems.push_back({world.resources().LoadTemplate(kScoreBubbleTemplate), "Hud"});
}

}  // namespace

void BuildLevelScene(eng::World& world, bool devTools) {
  BuildBackdrop(world);
  eng::Camera* boardCam = BuildBoardCamera(world);
  BuildBoardInput(world, *boardCam);
  BuildLevelUi(world, *boardCam);
  BuildRegistry(world);
  // The level's own picture is the fight's scenery; the field's framed one would cover it.
  BuildBattleField(world, nullptr, false)->transform().SetPosition(kBattleFieldAt);
  auto* session = world.CreateObject("SessionAssistant")->AddComponent<game::SessionAssistant>();
  world.CreateObject("AutoCore")->AddComponent<game::AutoCore>();
  session->battleOverlay = game::UiShakkingBattleState::ins.get();
  world.CreateObject("FieldAssistant")->AddComponent<game::FieldAssistant>();
  // The board's sound player: its first source is the music channel, the second the effects.
  eng::GameObject* sounds = world.CreateObject("AudioAssistant");
  sounds->AddComponent<eng::AudioSource>()->loop = true;
  sounds->AddComponent<eng::AudioSource>();
  sounds->AddComponent<game::AudioAssistant>()->sounds = LoadBoardSounds(eng::Presentation::Of(world).audio());
  auto* director = world.CreateObject("GameManager")->AddComponent<game::GameManager>();
  director->clipBattle = eng::Presentation::Of(world).audio().Load(kLevelMusic);
  if (devTools) BuildBoardDevTools(world);
}

}  // namespace content
