/*
 * Assembles the stage that the shared popups need and a small test scene on top of it.
 * BuildPopupStage registers the templates if needed, makes the root, screen and services, and
 * places the popup layer last. BuildTestScene then adds a column of buttons whose handlers reach
 * the popups through their static instances or, for the message box, through a create call.
 */
#include "content/ui/PopupTestScene.h"

#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/app/Result.h"
#include "game/audio/PSoundManager.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/rules/GameSystem.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/UiCam.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"

#include <memory>

namespace content {

void PopupRulesHooks::PlayClick() { game::PSoundManager::QueueClick(); }

void PopupRulesHooks::LanguageChanged() { game::UiLanguage::OnLanguageChanged(); }

PopupStage BuildPopupStage(eng::World& world) {
  // The message template stands for the whole set, which is registered together. After
  // RegisterPopupTestScene it is already there, so nothing is registered twice.
  if (!world.resources().HasTemplate(game::UiMsg::kTemplate)) RegisterPopupTemplates(world);
  PopupStage stage;
  stage.root = eng::UIRoot::Create(world);
  stage.root->gameObject().AddComponent<game::UiRootMain>();
  stage.root->camera()->gameObject().AddComponent<game::UiCam>();
  eng::GameObject* screen = world.CreateObject("Screen", &stage.root->transform());
  stage.screen = screen->AddComponent<eng::UIPanel>();
  stage.screen->depth = 1;
  MakeSprite(*screen, "Backdrop", style::kScreenWidth, style::kScreenHeight, eng::Color::White(), 0);
  game::Util::ChangeLayer(*screen, kUiLayer);
  // Create may return null, and then no hooks are set.
  if (game::GameSystem* rules = game::GameSystem::Create()) rules->SetHooks(std::make_shared<PopupRulesHooks>());
  game::PBackKeyManager::Create();
  game::PSoundManager::Create(0.6f, 1.0f);
  game::SuperHolder::Create();
  BuildPopupLayer(world, stage.root->transform());
  return stage;
}

namespace {

void BuildTestScene(eng::World& world) {
  // Init runs only if the tables are not complete yet, and a true result from it ends the build
  // before anything is placed.
  if (!game::ItemDic::initComplete() && game::ItemDic::Init()) return;
  game::LngKit::LngSetting();
  PopupStage stage = BuildPopupStage(world);
  eng::GameObject* menu = world.CreateObject("Menu", &stage.screen->transform());
  // The handlers outlive this function and its local stage, so they capture Refs and test them at
  // the tap.
  eng::Ref<eng::UIPanel> screen = stage.screen;
  eng::Ref<eng::UIRoot> root = stage.root;
  float y = 160;
  // Captures y by reference, which works because add is called only inside this function. Each
  // call moves the next button down by 92 + 24: 160, 44, -72.
  auto add = [&](const char* name, std::function<void()> onClick) {
    eng::UILabel* caption = MakeButton(*menu, name, style::kSpriteButtonOk, {0, y}, std::move(onClick));
    caption->text = name;
    y -= style::kButtonHeight + style::kGap;
  };
  add("Language", [] {
    if (!game::UiLanguage::ins) return;
    // The popup is dismissed whatever the result. The instance is tested again because the
    // callback can run after it is gone.
    game::UiLanguage::ins->BringIn([](game::Result) {
      if (game::UiLanguage::ins) game::UiLanguage::ins->DissMiss();
    });
  });
  add("Message", [screen, root] {
    if (screen && root)
      game::UiMsg::Create_BringIn(game::PopupType::YesNo, game::Msg::ASK_GO_HEART_SHOP(), *screen, {},
                                  &root->transform());
  });
  add("Toast", [] {
    if (!game::UiToast::ins) return;
    game::UiToast::ins->Init(game::Msg::SAVE_OK());
    game::UiToast::ins->BringIn();
  });
  game::Util::ChangeLayer(*menu, kUiLayer);
}

}  // namespace

void RegisterPopupTestScene(eng::World& world) {
  RegisterPopupTemplates(world);
  world.scenes().Register(kPopupTestScene, BuildTestScene);
}

}  // namespace content
