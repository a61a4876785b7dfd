#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Outcome of an operation, a popup's answer and the lobby's next-screen order. The values are
// compared and stored by number, so they never move.
enum class Result : int32_t {
  Null = 0,
  Success = 1,
  Fail = 2,
  Yes = 3,
  Ok = 4,
  No = 5,
  Cancel = 6,
  Close = 7,
  TryAgain = 8,
  Next = 9,
  Try = 10,
  Buy = 11,
  SeeMsg = 12,
  Login_Try = 13,
  Login_Fail = 14,
  Login_Success = 15,
  CloudSave_Fail_Bad_SaveData = 16,
  CloudSave_Fail = 17,
  CloudLoad_Fail = 18,
  CloudLoad_Fail_Not_Exist = 19,
  NoCash = 20,
  NoGold = 21,
  NoEmptyBag = 22,
  NoHeart = 23,
  NoSandglass = 24,
  BadCost = 25,
  Bad_ItemCode = 26,
  Bag_Full = 27,
  Fail_Mix_EquipItem = 28,
  Fail_Mix_Class5 = 29,
  Fail_Upgrade_TargetMax = 30,
  Upgrade_BigSuccess = 31,
  Upgrade_Success = 32,
  Upgrade_Fail = 33,
  Gacha_Success = 34,
  Gacha_Fail = 35,
  GoToNextLevel = 36,
  GoToWorld = 37,
  GoToUpgrade = 38,
  OpenUiUpgrade = 39,
  OpenUiGamble = 40,
  Revive_NoSelect = 41,
  ErrBadStageCode = 42,
  ErrClearBeforeStage = 43,
  Purchase_BuySomethingBuyDontHaveThat = 44,
};

inline constexpr int32_t kResultCount = 45;

// The enumeration name ("NoGold"); the number as text for a value outside the enumeration.
std::string ResultName(Result r);

// Button set of a message box.
enum class PopupType : int32_t { Yes = 0, YesNo = 1, YesNoCanlcel = 2, Empty = 3 };

// Outcome of an operation that finishes later; the caller polls it while isTry().
class ResultBox {
 public:
  ResultBox() = default;
  ResultBox(Result main, Result detail) : main(main), detail(detail) {}

  void SetTry();
  void SetSuccess();
  void SetSuccess(Result detail);
  void SetFail(Result detail);

  bool isSuccess() const { return main == Result::Success; }
  bool isFail() const { return main == Result::Fail; }
  bool isTry() const { return main == Result::Try; }

  Result main = Result::Null;
  Result detail = Result::Null;
  std::string message;
};

}  // namespace game
