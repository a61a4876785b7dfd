#include "game/session/UiMissionDesc.h"

#include "engine/core/StaticReset.h"

#include <utility>

namespace game {

eng::Ref<UiMissionDesc> UiMissionDesc::ins;
bool UiMissionDesc::wasPlayClearAnimation = false;

namespace {
const eng::StaticReset kReset([] { UiMissionDesc::wasPlayClearAnimation = false; });
}  // namespace

void UiMissionDesc::BringIn(std::function<void(Result)> onAnswer) {
  onAnswer_ = std::move(onAnswer);
  if (!holdAnswer) Answer(Result::Ok);
}

void UiMissionDesc::Answer(Result result) {
  auto handler = std::exchange(onAnswer_, nullptr);
  if (handler) handler(result);
}

}  // namespace game
