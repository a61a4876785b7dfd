/*
 * Keeps the one advertising service in use and passes changes of the app's state to its listeners.
 * The service is created on first use, and installing null brings back a fresh desktop one.
 */
#include "engine/ads/AppOpenAds.h"

#include <algorithm>

namespace eng {

namespace {
std::shared_ptr<AppOpenAds>& Slot() {
  static std::shared_ptr<AppOpenAds> service = std::make_shared<DesktopAppOpenAds>();
  return service;
}
}  // namespace

const char* AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

AppOpenAds& AppOpenAds::Current() { return *Slot(); }

void AppOpenAds::Install(std::shared_ptr<AppOpenAds> service) {
  Slot() = service ? std::move(service) : std::make_shared<DesktopAppOpenAds>();
}

// An owner has at most one handler; subscribing again replaces the old one and moves it to the
// end.
void AppOpenAds::SubscribeAppState(const void* owner, StateHandler handler) {
  UnsubscribeAppState(owner);
  listeners_.emplace_back(owner, std::move(handler));
}

void AppOpenAds::UnsubscribeAppState(const void* owner) {
  std::erase_if(listeners_, [owner](const auto& l) { return l.first == owner; });
}

void AppOpenAds::NotifyAppState(AppState state) {
  // Handlers may subscribe or leave while being called, so the loop runs over a copy; one removed
  // midway is still called this round.
  auto copy = listeners_;
  for (auto& [owner, handler] : copy)
    if (handler) handler(state);
}

}  // namespace eng
