#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/AppFacts.h"

namespace game {

// Builds the app's store links for each platform and answers the rate-it and new-version
// panels of the page system. Links open only through the app's link opener.
class ServiceAssistant : public eng::Component {
 public:
  static constexpr const char* kRatedKey = "Rated";
  static constexpr const char* kMarketScheme = "market://details?id=";

  static eng::Ref<ServiceAssistant> main;

  // Settings of the build, set with the scene.
  std::string ios_AppID;
  std::string storeWebHost;  // "https://..." without a trailing slash
  std::string developerId;
  std::string iosStoreHost;  // host of the itms-apps link
  std::string fallbackLink;
  bool rate_it_showed = false;

  // "market://details?id=" + the package id.
  static std::string MarketLink(const std::string& packageId);
  std::string GetAppLink(eng::RuntimePlatform platform) const;
  std::string GetAppLink() const;
  std::string DeveloperPageLink() const;

  void RateIt();
  void Later();
  void NoThanks();
  void DownloadUpdate();
  // The rate-it offer after the page system shows the level list.
  eng::Routine LevelMapPopup(std::string page);

 protected:
  void Awake() override { main = this; }
  void Start() override;

 private:
  void Open(const std::string& link);
};

}  // namespace game
