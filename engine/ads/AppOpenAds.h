#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class AppState { Foreground, Background };
const char* AppStateName(AppState state);

// The app-open advertising service: load one advertisement, show it when one is ready, and
// tell when the app goes to the background or comes back. The desktop edition has no
// advertisements (DesktopAppOpenAds); tests can put in one of their own.
class AppOpenAds {
 public:
  using StateHandler = std::function<void(AppState)>;

  virtual ~AppOpenAds() = default;

  virtual void LoadAd() = 0;
  virtual bool IsAdAvailable() const = 0;
  // True when an advertisement was shown.
  virtual bool ShowAdIfAvailable() = 0;

  // Listeners keyed by owner, so an owner can leave again.
  void SubscribeAppState(const void* owner, StateHandler handler);
  void UnsubscribeAppState(const void* owner);
  // The host (or a test) reports a change of the app's state.
  void NotifyAppState(AppState state);

  // The service the game uses; the desktop one unless another was installed.
  static AppOpenAds& Current();
  static void Install(std::shared_ptr<AppOpenAds> service);

 private:
  std::vector<std::pair<const void*, StateHandler>> listeners_;
};

// Never has an advertisement ready; counts the requests so a run can be checked.
class DesktopAppOpenAds : public AppOpenAds {
 public:
  void LoadAd() override { ++loadRequests; }
  bool IsAdAvailable() const override { return false; }
  bool ShowAdIfAvailable() override {
    ++showRequests;
    return false;
  }

  int loadRequests = 0;
  int showRequests = 0;
};

}  // namespace eng
