/*
 * Builds store links for the running platform and handles the answers to the rate-it and
 * new-version panels. RateIt, Later and NoThanks all set rate_it_showed, which LevelMapPopup reads
 * before it offers the panel again.
 */
#include "game/lobby/ServiceAssistant.h"

#include "engine/core/World.h"
#include "game/player/ProfileAssistant.h"
#include "game/ui/CPanel.h"
#include "game/ui/UIAssistant.h"

namespace game {

eng::Ref<ServiceAssistant> ServiceAssistant::main;

void ServiceAssistant::Start() { world().app().runInBackground = false; }

std::string ServiceAssistant::MarketLink(const std::string& packageId) { return kMarketScheme + packageId; }

std::string ServiceAssistant::GetAppLink(eng::RuntimePlatform platform) const {
  const std::string& id = world().app().identifier;
  // The editor gets the web page, phones get a link for their own store app, and other platforms
  // get the configured fallback.
  switch (platform) {
    case eng::RuntimePlatform::LinuxEditor:
      return storeWebHost + "/store/apps/details?id=" + id;
    case eng::RuntimePlatform::IPhonePlayer:
      return "itms-apps://" + iosStoreHost + "/app/id" + ios_AppID;
    case eng::RuntimePlatform::Android:
      return MarketLink(id);
    default:
      return fallbackLink;
  }
}

std::string ServiceAssistant::GetAppLink() const { return GetAppLink(world().app().platform); }

std::string ServiceAssistant::DeveloperPageLink() const { return storeWebHost + "/store/apps/dev?id=" + developerId; }

void ServiceAssistant::Open(const std::string& link) {
  // An empty link, such as a fallback that was not set, opens nothing.
  if (!link.empty()) world().app().OpenUrl(link);
}

void ServiceAssistant::RateIt() {
  Open(GetAppLink());
  rate_it_showed = true;
  world().settings().SetInt(kRatedKey, 1);
  if (UIAssistant::main) UIAssistant::main->SetPanelVisible("RateIt", false, false);
}

void ServiceAssistant::Later() {
  // Unlike the other two answers, this one sets only the flag in memory and stores nothing in the
  // settings.
  rate_it_showed = true;
  if (UIAssistant::main) UIAssistant::main->SetPanelVisible("RateIt", false, false);
}

void ServiceAssistant::NoThanks() {
  rate_it_showed = true;
  world().settings().SetInt(kRatedKey, 1);
  if (UIAssistant::main) UIAssistant::main->SetPanelVisible("RateIt", false, false);
}

void ServiceAssistant::DownloadUpdate() {
  Open(GetAppLink());
  if (UIAssistant::main) UIAssistant::main->SetPanelVisible("NewVersion", false, false);
}

eng::Routine ServiceAssistant::LevelMapPopup(std::string page) {
  if (page != "LevelList") co_return;
  while (CPanel::uiAnimation > 0) co_await eng::NextFrame{};
  // Checked after the wait, because the player may have left the page or answered the panel while
  // the animation ran.
  if (!UIAssistant::main || UIAssistant::main->currentPage != page || rate_it_showed) co_return;
  const bool farEnough = ProfileAssistant::main && ProfileAssistant::main->local_profile &&
                         ProfileAssistant::main->local_profile->current_level >= 10;
  // The offer needs level 10 or higher and a draw of at most 0.3: 0.25 goes on, 0.4 ends here. No
  // number is drawn below level 10.
  if (!farEnough || world().cosmeticRandom().Value() > 0.3f) co_return;
  co_await eng::NextFrame{};
  // The page system is tested again, as it may have gone during the frame just waited.
  if (UIAssistant::main) UIAssistant::main->ShowPage("RateIt");
}

}  // namespace game
