/*
 * Gives outcome codes their names and fills a ResultBox. Each setter writes main, which isTry,
 * isSuccess and isFail test, then the precise code in detail, and derives message from that
 * detail. The two-argument constructor bypasses this and leaves message empty.
 */
#include "game/app/Result.h"

#include <array>

namespace game {

namespace {

// Indexed by the numeric value, so the order must follow the enumeration: NoGold is 21 and entry
// 21 reads "NoGold". A list that is too short still compiles and leaves empty names at its end.
constexpr std::array<std::string_view, kResultCount> kNames = {
    "Null",
    "Success",
    "Fail",
    "Yes",
    "Ok",
    "No",
    "Cancel",
    "Close",
    "TryAgain",
    "Next",
    "Try",
    "Buy",
    "SeeMsg",
    "Login_Try",
    "Login_Fail",
    "Login_Success",
    "CloudSave_Fail_Bad_SaveData",
    "CloudSave_Fail",
    "CloudLoad_Fail",
    "CloudLoad_Fail_Not_Exist",
    "NoCash",
    "NoGold",
    "NoEmptyBag",
    "NoHeart",
    "NoSandglass",
    "BadCost",
    "Bad_ItemCode",
    "Bag_Full",
    "Fail_Mix_EquipItem",
    "Fail_Mix_Class5",
    "Fail_Upgrade_TargetMax",
    "Upgrade_BigSuccess",
    "Upgrade_Success",
    "Upgrade_Fail",
    "Gacha_Success",
    "Gacha_Fail",
    "GoToNextLevel",
    "GoToWorld",
    "GoToUpgrade",
    "OpenUiUpgrade",
    "OpenUiGamble",
    "Revive_NoSelect",
    "ErrBadStageCode",
    "ErrClearBeforeStage",
    "Purchase_BuySomethingBuyDontHaveThat",
};

}  // namespace

std::string ResultName(Result r) {
  auto i = static_cast<int32_t>(r);
  // A value read from outside (a stored order) may be any number; name it as the runtime would.
  if (i < 0 || i >= kResultCount) return std::to_string(i);
  return std::string(kNames[static_cast<size_t>(i)]);
}

void ResultBox::SetTry() {
  main = Result::Try;
  detail = Result::Try;
  message = ResultName(Result::Try);
}

void ResultBox::SetSuccess() { SetSuccess(Result::Success); }

void ResultBox::SetSuccess(Result d) {
  main = Result::Success;
  detail = d;
  message = ResultName(d);
}

// SetFail(Result::NoGold) gives main Fail, detail NoGold and message "NoGold".
void ResultBox::SetFail(Result d) {
  main = Result::Fail;
  detail = d;
  message = ResultName(d);
}

}  // namespace game
