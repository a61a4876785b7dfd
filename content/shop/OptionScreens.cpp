/*
 * Assembles four popups under one parent and connects their buttons to the popup classes, which
 * hold the behaviour. Builders fill the public fields of those classes with the labels, bodies and
 * animations they will drive. Texts are mostly not set here: the option popup receives label and
 * text id pairs plus a list of views, and the quit popup uses ShownCaptions. After the four
 * builds, the whole group is moved to the UI layer and a separate service object receives the
 * store links.
 */
#include "content/shop/OptionScreens.h"

#include "content/shop/PopupParts.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "game/audio/UiButtonSound.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/lobby/LobbyViews.h"
#include "game/lobby/ServiceAssistant.h"
#include "game/lobby/UiExit.h"
#include "game/lobby/UiGoogleLogin.h"
#include "game/lobby/UiOnOff.h"
#include "game/lobby/UiOption.h"
#include "game/lobby/UiReview.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <functional>
#include <string>

namespace content {
namespace {

// Higher depths draw in front. The rating and quit popups share 150 and lie over the options, and
// the cloud wait notice at 190 lies over them all.
constexpr int kDepthOption = 120;
constexpr int kDepthReview = 150;
constexpr int kDepthExit = 150;
constexpr int kDepthWait = 190;
constexpr int kOptionWidth = 640;
constexpr int kOptionHeight = 1080;
constexpr int kRowWidth = 560;
// A 200-wide toggle centred here covers 50 to 250 in a row that ends at 280. The caption covers
// -260 to 40, so the two stay apart.
constexpr float kToggleX = 150;

// Links of this build; the package id is the app's identifier.
constexpr const char* kStoreWebHost = "https://store.morvane.example";
constexpr const char* kDeveloperId = "Morvane";
constexpr const char* kIosStoreHost = "apps.morvane.example";
constexpr const char* kFallbackLink = "https://morvane.example";

// The current language by its own name.
class ViewLanguageName : public game::ViewBase {
 public:
  eng::Ref<eng::UILabel> lbText;
  // Shows the name in its own language and passes the language code along with it, so the label is
  // told which language the text is in.
  void UpdateDisaply() override {
    const std::string& lng = game::LngKit::GetCurrentLanguage();
    if (lbText) game::SetLabelText(*lbText, Endonym(lng), lng);
  }
  // Enabling the view does the same refresh, so a language changed while it was hidden is picked
  // up.
  void UpdateDisplay_OnEnable() override { UpdateDisaply(); }
};

// A row's backdrop and its caption on the left.
eng::GameObject* Row(game::UiOption& option, eng::GameObject& parent, const char* name, float y, int textId) {
  // Returns the row so that the caller can add the control on its right side.
  eng::GameObject* row = MakeChild(parent, name, {0, y});
  MakeSprite(*row, "OptionRow", kRowWidth, 80, eng::Color::White(), 1);
  eng::UILabel* caption = AddLabel(*row, "Caption", {-110, 0}, 300, 56, style::kFontBody, style::kTextLight, 2);
  caption->alignment = eng::TextAlign::Left;
  caption->bold = true;
  // Only the label and text id are recorded. The option popup owns the list and needs the pair to
  // write the text in the current language.
  option.captions.emplace_back(caption, textId);
  return row;
}

void ToggleRow(game::UiOption& option, eng::GameObject& parent, const char* name, float y, int textId,
               game::OnOffType type) {
  eng::GameObject* row = Row(option, parent, name, y, textId);
  eng::GameObject* button = MakeChild(*row, "Toggle", {kToggleX, 0});
  auto* toggle = button->AddComponent<game::UiOnOff>();
  toggle->onOffType = type;
  // The off sprite and the empty label are just starting values. Nothing here reads the setting,
  // and both widgets are handed to UiOnOff to update.
  toggle->stIcon = MakeSprite(*button, game::UiOnOff::kSpriteOff, 200, 62, eng::Color::White(), 3);
  toggle->lbMent = AddLabel(*button, "Ment", {0, 3}, 170, 44, 30, style::kTextOnButton, 4);
  toggle->lbMent->bold = true;
  // The click goes straight to the toggle component, not through the option popup.
  Clickable(*button, Call(eng::Ref<game::UiOnOff>(toggle), &game::UiOnOff::Toggle));
}

// A half-width button with a caption that follows the language.
void SmallButton(game::UiOption& option, eng::GameObject& parent, const char* name, const char* sprite,
                 eng::Vector2 at, int textId, std::function<void()> onClick) {
  eng::GameObject* go = MakeChild(parent, name, at);
  MakeSprite(*go, sprite, 260, 84, eng::Color::White(), 3);
  eng::UILabel* caption = AddLabel(*go, "Label", {0, 4}, 230, 56, 30, style::kTextOnButton, 4);
  caption->bold = true;
  option.captions.emplace_back(caption, textId);
  Clickable(*go, std::move(onClick));
}

// The text ids given here are indexes for game::Msg, and the numbers must agree with its table.
void BuildOption(eng::World& world, eng::Transform& popups) {
  auto* option = PopupRoot<game::UiOption>(world, popups, "UiOption", kDepthOption);
  eng::GameObject* animated = AnimatedBody(option->gameObject(), option->tnBody, option->anim);
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpriteLanguagePanel, kOptionWidth, kOptionHeight, eng::Color::White(), 0);
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, 500}, 420, 100, 1);
  eng::UILabel* title = AddLabel(*bg, "Title", {0, 507}, 320, 56, style::kFontTitle, style::kTextOnGold, 2);
  title->bold = true;
  option->captions.emplace_back(title, 40);

  // Rows are 94 apart from 370 down to the language row at -6. With a row height of 80 this leaves
  // gaps of 14.
  ToggleRow(*option, *bg, "Sound", 370, 18, game::OnOffType::Sound);
  ToggleRow(*option, *bg, "Vibrate", 276, 19, game::OnOffType::Vibrate);
  ToggleRow(*option, *bg, "QuickBattle", 182, 20, game::OnOffType::QuickBattle);
  ToggleRow(*option, *bg, "AutoTimeUse", 88, 21, game::OnOffType::AutoTimeUse);

  // Callbacks hold this reference, not the raw pointer returned by PopupRoot.
  eng::Ref<game::UiOption> self = option;
  eng::GameObject* lngRow = Row(*option, *bg, "Language", -6, 17);
  // This button is 220 wide, 20 more than a toggle, so its centre moves 10 left to keep the right
  // edge at 250 like the others.
  eng::GameObject* lngButton = MakeChild(*lngRow, "BtnLanguage", {kToggleX - 10, 0});
  MakeSprite(*lngButton, "OptionP_ButtonON", 220, 62, eng::Color::White(), 3);
  eng::UILabel* lngName = AddLabel(*lngButton, "Name", {0, 3}, 200, 44, 28, style::kTextOnButton, 4);
  lngName->bold = true;
  auto* lngView = lngButton->AddComponent<ViewLanguageName>();
  lngView->lbText = lngName;
  // The name comes from the language itself, not from a text id, so it joins the views instead of
  // the captions.
  option->viewItems.emplace_back(lngView);
  Clickable(*lngButton, Call(self, &game::UiOption::OnUi_SelectLanguage));

  // Buttons 260 wide at -140 and 140 cover -270 to -10 and 10 to 270, leaving a gap of 20 in the
  // middle.
  const float half = 140;
  SmallButton(*option, *bg, "BtnSave", style::kSpriteButtonOk, {-half, -126}, 22, Call(self, &game::UiOption::TrySave));
  SmallButton(*option, *bg, "BtnHelp", "OptionP_ButtonON", {half, -126}, 23, Call(self, &game::UiOption::OnUi_Help));
  SmallButton(*option, *bg, "BtnCloudSave", "ShopPriceDia", {-half, -232}, 96,
              Call(self, &game::UiOption::OnUi_CloudSave));
  SmallButton(*option, *bg, "BtnCloudLoad", "ShopPriceDia", {half, -232}, 97,
              Call(self, &game::UiOption::OnUi_CloudLoad));

  eng::UILabel* updated = AddLabel(*bg, "LastUpdate", {0, -320}, 540, 40, 24, style::kTextGold, 2);
  // The view sits on the label's own object, and it also joins viewItems so the option popup can
  // refresh it.
  auto* updatedView = updated->gameObject().AddComponent<game::ViewLastUpdate>();
  updatedView->lbText = updated;
  option->viewItems.emplace_back(updatedView);

  eng::UILabel* close = MakeButton(*bg, "BtnClose", style::kSpriteButtonCancel, {0, -430}, Call(self, &game::UiOption::TryExit));
  option->captions.emplace_back(close, 3);
}

void BuildGoogleLogin(eng::World& world, eng::Transform& popups) {
  // This notice has no animated body and no button, so the player is given nothing here to close
  // it with. Its text is left for UiGoogleLogin to fill through lbDesc.
  auto* wait = PopupRoot<game::UiGoogleLogin>(world, popups, "UiGoogleLogin", kDepthWait);
  MakeSprite(wait->gameObject(), "WaitPill", 440, 120, eng::Color::White(), 0);
  // Shifted right by 40, the label covers -120 to 200 of a pill that spans -220 to 220, which
  // keeps 100 units clear on the left.
  wait->lbDesc = AddLabel(wait->gameObject(), "Desc", {40, 4}, 320, 60, style::kFontBody, style::kTextLight, 1);
}

void BuildReview(eng::World& world, eng::Transform& popups) {
  auto* review = PopupRoot<game::UiReview>(world, popups, "UiReview", kDepthReview);
  eng::GameObject* animated = AnimatedBody(review->gameObject(), review->tnBody, review->animBody);
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpritePanel, 620, 560, eng::Color::White(), 0);
  review->lbDesc = AddLabel(*bg, "Desc", {0, 170}, 540, 140, style::kFontBody, style::kTextLight, 2);
  review->lbDesc->spacingY = 6;
  eng::GameObject* stars = MakeChild(*bg, "Stars", {0, 10});
  // The parent transform is kept so UiReview can reach the stars as its children.
  review->transStars = &stars->transform();
  eng::Ref<game::UiReview> self = review;
  for (int i = 1; i <= 5; ++i) {
    // Counting from 1 makes the name match the rating, Star1 to Star5. Subtracting 3 centres the
    // row, with x running from -200 to 200.
    eng::GameObject* star = MakeChild(*stars, "Star" + std::to_string(i), {float(i - 3) * 100, 0});
    MakeSprite(*star, "ReviewStarOff", 88, 88, eng::Color::White(), 3);
    // The lit star covers the unlit one at a higher depth, so hiding or showing this child is
    // enough to switch a star.
    AddSprite(*star, "Lit", "ReviewStar", {0, 0}, 88, 88, 4);
    eng::Ref<eng::GameObject> starRef = star;
    // Each handler captures its own star, so OnClickStar learns which one was tapped from the
    // object it receives.
    Clickable(*star, [self, starRef] {
      if (self && starRef) self->OnClickStar(*starRef);
    });
  }
  // Half a button plus half a gap puts the facing edges of the two buttons exactly kGap apart.
  const float half = style::kButtonWidth / 2.0f + style::kGap / 2.0f;
  // The button labels go into the popup's own fields, so their texts are left to UiReview.
  review->lblOK = MakeButton(*bg, "BtnYes", style::kSpriteButtonOk, {-half, -180}, Call(self, &game::UiReview::OnYes));
  review->lblCancel =
      MakeButton(*bg, "BtnNo", style::kSpriteButtonCancel, {half, -180}, Call(self, &game::UiReview::OnNo));
}

void BuildExit(eng::World& world, eng::Transform& popups) {
  auto* exit = PopupRoot<game::UiExit>(world, popups, "UiExit", kDepthExit);
  eng::GameObject* animated = AnimatedBody(exit->gameObject(), exit->tnBody, exit->animBody);
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpritePanel, style::kMsgWidth, style::kMsgHeight, eng::Color::White(), 0);
  exit->lbDesc = AddLabel(*bg, "Desc", {0, 60}, style::kMsgWidth - 2 * style::kPadding, 160, style::kFontBody,
                          style::kTextLight, 2);
  eng::Ref<game::UiExit> self = exit;
  const float half = style::kButtonWidth / 2.0f + style::kGap / 2.0f;
  eng::UILabel* yes = MakeButton(*bg, "BtnYes", style::kSpriteButtonOk, {-half, -110}, Call(self, &game::UiExit::OnYes));
  eng::UILabel* no = MakeButton(*bg, "BtnNo", style::kSpriteButtonCancel, {half, -110}, Call(self, &game::UiExit::OnNo));
  // UiExit gets no fields for its button labels here, so this component on the popup's root writes
  // them whenever it is enabled.
  auto* captions = exit->gameObject().AddComponent<ShownCaptions>();
  captions->Add(*yes, 1);
  captions->Add(*no, 2);
}

}  // namespace

void BuildOptionPopups(eng::World& world, eng::Transform& popups) {
  BuildOption(world, popups);
  BuildReview(world, popups);
  BuildExit(world, popups);
  BuildGoogleLogin(world, popups);
  // Must come after the four builds, so that the popups and their children already exist when the
  // layer is changed.
  game::Util::ChangeLayer(popups.gameObject(), kUiLayer);
  // The service gets an object of its own outside the popups, so hiding them does not disable it.
  auto* service = world.CreateObject("ServiceAssistant")->AddComponent<game::ServiceAssistant>();
  service->storeWebHost = kStoreWebHost;
  service->developerId = kDeveloperId;
  service->iosStoreHost = kIosStoreHost;
  service->fallbackLink = kFallbackLink;
}

}  // namespace content
