#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "tests/game/DataFixtures.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Language = test::LoadedTables;

TEST(NaturalLanguage, SystemLanguagesMapToTheirCodes) {
  struct Case {
    const char* system;
    const char* code;
  } cases[] = {{"pt_BR.UTF-8", "PT-BR"}, {"pt_PT", "PT-BR"},   {"hu_HU.UTF-8", "EN"},      {"en_GB", "EN"},
               {"fr_FR", "FR"},          {"de", "DE"},         {"id_ID", "ID"},            {"it_IT", "IT"},
               {"ja_JP", "JA"},          {"ko_KR.UTF-8", "KO"}, {"ru_RU", "RU"},           {"es_MX", "ES"},
               {"th_TH", "TH"},          {"tr_TR", "TR"},      {"vi_VN", "VI"},            {"zh_CN.UTF-8", "CS"},
               {"zh-Hans", "CS"},        {"zh_TW", "CT"},      {"zh-Hant-HK", "CT"},       {"zh", "EN"},
               {"hi_IN", "EN"},          {"", "EN"},           {"C", "EN"},                {"ChineseSimplified", "CS"},
               {"Portuguese", "PT-BR"},  {"Hungarian", "EN"}};
  for (const auto& c : cases) EXPECT_EQ(LngKit::GetNaturalLng(c.system), c.code) << c.system;
}

TEST_F(Language, FirstStartTakesTheSystemLanguageAndStoresIt) {
  store->system = "pt_BR.UTF-8";
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "PT-BR");
  EXPECT_EQ(store->stored, "PT-BR");
  EXPECT_EQ(Msg::LANGUAGE(), "PT-BR");
}

TEST_F(Language, AStoredChoiceWinsOverTheSystemLanguage) {
  store->stored = "JA";
  store->system = "de_DE";
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "JA");
  EXPECT_EQ(Msg::OK(), "JA text 6");
}

TEST_F(Language, AStoredValueThatIsNoCodeIsPassedOver) {
  eng::LogCapture log;
  store->stored = "XX";
  store->system = "fr_FR";
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "FR");
  EXPECT_EQ(store->stored, "FR");
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "\"XX\""));
  EXPECT_EQ(Msg::CANCEL(), "FR text 7");
  // Also when the system language is the one already current.
  LngKit::Reset();
  store->stored = "XX";
  store->system = "ko_KR";
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "KO");
  EXPECT_EQ(store->stored, "KO");
}

TEST_F(Language, ChoosingTheCurrentLanguageChangesNothing) {
  EXPECT_TRUE(LngKit::SetLng("EN"));
  EXPECT_EQ(store->writes, 1);
  EXPECT_FALSE(LngKit::SetLng("EN"));
  EXPECT_EQ(store->writes, 1);
  EXPECT_FALSE(LngKit::SetLng("Klingon"));
  EXPECT_EQ(LngKit::currentLanguage(), "EN");
}

TEST_F(Language, NamedTextsReadTheirRows) {
  LngKit::SetLng("EN");
  EXPECT_EQ(Msg::SUB_MISSION_COLOR_X(), Msg::SUB_MISSION_COLOR_TITLE());
  EXPECT_EQ(Msg::SUB_MISSION_COLOR_X(), "EN text 34");
  EXPECT_EQ(Msg::PACKAGE_TEXT_ADVANCED(), "EN text 120");
  EXPECT_EQ(Msg::ATK_X(), "EN atk {0}");
  EXPECT_EQ(LngKit::GetCurrentLanguage(), "EN");
  EXPECT_EQ(Msg::SHOP_GOLD_X, "Gold\nx {0}");
}

TEST_F(Language, ARowPastTheTableIsLoggedAndEmpty) {
  eng::LogCapture log;
  EXPECT_EQ(Msg::Get(121), "");
  EXPECT_TRUE(log.Contains(spdlog::level::err, "no row 121"));
}

}  // namespace
}  // namespace game
