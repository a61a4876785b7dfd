/*
 * Checks the box that carries an outcome, the numbers and names of the result codes, and the texts
 * shown for them. A ResultBox has a main state, which the is-functions ask for, and a detail that
 * says more; the setters fill both and put the detail's name in the message. ResultToMsg turns a
 * code into text in the current language. The tests of those texts need loaded tables, the others
 * need none.
 */
#include "game/app/Result.h"
#include "game/app/ResultToMsg.h"
#include "tests/game/DataFixtures.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ResultBox, FreshBoxIsNeitherSuccessFailureNorPending) {
  // A new box has not been decided, so code that only asks isFail can't take it for a success.
  ResultBox box;
  EXPECT_FALSE(box.isSuccess());
  EXPECT_FALSE(box.isFail());
  EXPECT_FALSE(box.isTry());
  EXPECT_EQ(box.detail, Result::Null);
  EXPECT_EQ(box.message, "");
}

TEST(ResultBox, SettersFillMainDetailAndMessage) {
  ResultBox box;
  box.SetTry();
  EXPECT_TRUE(box.isTry());
  EXPECT_EQ(box.message, "Try");
  box.SetFail(Result::NoGold);
  EXPECT_TRUE(box.isFail());
  EXPECT_EQ(box.detail, Result::NoGold);
  EXPECT_EQ(box.message, "NoGold");
  // Without an argument the detail is Success, which also replaces the NoGold left from the
  // failure before.
  box.SetSuccess();
  EXPECT_EQ(box.detail, Result::Success);
  EXPECT_EQ(box.message, "Success");
  // The main state doesn't follow from the detail: the box counts as a success although its detail
  // is Gacha_Fail.
  box.SetSuccess(Result::Gacha_Fail);
  EXPECT_TRUE(box.isSuccess());
  EXPECT_EQ(box.message, "Gacha_Fail");
  ResultBox given(Result::Fail, Result::Bag_Full);
  EXPECT_TRUE(given.isFail());
  // The constructor leaves the message empty; only the setters write the name into it.
  EXPECT_EQ(given.message, "");
}

TEST(Result, ValuesAndNamesStayFixed) {
  // These numbers are fixed points along the enum. A code added or removed ahead of one of them
  // would shift it and fail here.
  EXPECT_EQ(static_cast<int>(Result::Try), 10);
  EXPECT_EQ(static_cast<int>(Result::GoToWorld), 37);
  EXPECT_EQ(static_cast<int>(Result::Purchase_BuySomethingBuyDontHaveThat), 44);
  EXPECT_EQ(ResultName(Result::Null), "Null");
  EXPECT_EQ(ResultName(Result::CloudSave_Fail_Bad_SaveData), "CloudSave_Fail_Bad_SaveData");
  EXPECT_EQ(ResultName(Result::Purchase_BuySomethingBuyDontHaveThat), "Purchase_BuySomethingBuyDontHaveThat");
  // A value without a name gives its number as text, so an unknown code can still be read in a
  // log.
  EXPECT_EQ(ResultName(static_cast<Result>(57)), "57");
}

using ResultTexts = test::LoadedTables;

TEST_F(ResultTexts, OwnTextsComeFromTheirRows) {
  // Sets the language before the lookups, because the expected texts begin with its code.
  LngKit::SetLng("EN");
  // Pairs each code with its row of the translation table; Success with row 86 must give "EN text
  // 86". A code that gets a text of its own belongs in this list.
  struct Case {
    Result result;
    int row;
  } cases[] = {{Result::Success, 86},         {Result::Login_Fail, 95},
               {Result::CloudSave_Fail_Bad_SaveData, 94}, {Result::CloudSave_Fail, 98},
               {Result::CloudLoad_Fail, 99},  {Result::CloudLoad_Fail_Not_Exist, 11},
               {Result::NoCash, 49},          {Result::NoGold, 54},
               {Result::NoEmptyBag, 55},      {Result::NoHeart, 47},
               {Result::NoSandglass, 48},     {Result::Fail_Upgrade_TargetMax, 88},
               {Result::Revive_NoSelect, 89}, {Result::ErrBadStageCode, 92},
               {Result::ErrClearBeforeStage, 93}};
  for (const auto& c : cases)
    EXPECT_EQ(ResultToMsg::GetMsg(c.result), "EN text " + std::to_string(c.row)) << ResultName(c.result);
}

TEST_F(ResultTexts, OtherCodesGiveTheGenericTextAndTheirName) {
  LngKit::SetLng("DE");
  // The name of the code goes into the generic text of the current language, so Null gives "DE
  // error(Null)".
  EXPECT_EQ(ResultToMsg::GetMsg(Result::Null), "DE error(Null)");
  EXPECT_EQ(ResultToMsg::GetMsg(Result::Fail), "DE error(Fail)");
  // Bag_Full has no row of its own, although the similar NoEmptyBag in the list above does.
  EXPECT_EQ(ResultToMsg::GetMsg(Result::Bag_Full), "DE error(Bag_Full)");
}

}  // namespace
}  // namespace game
