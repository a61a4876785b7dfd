/*
 * Checks how the current language is chosen, stored and used by the named texts. LngSetting takes
 * a stored code first; if there is none, or it is not a known one, it falls back on the system
 * language and stores that. SetLng switches by hand and tells whether anything changed. The
 * functions of Msg then read their row in the current language. That language is static, so the
 * test with its own world resets it before and after.
 */
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "tests/game/DataFixtures.h"

#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Language = test::LoadedTables;

TEST(NaturalLanguage, SystemLanguagesMapToTheirCodes) {
  using L = eng::SystemLanguage;
  // Languages without a code of their own end up as EN. Chinese without a script is one of them,
  // while simplified and traditional have their own codes.
  struct Case {
    L system;
    const char* code;
  } cases[] = {{L::French, "FR"},     {L::German, "DE"},    {L::Indonesian, "ID"},        {L::Italian, "IT"},
               {L::Japanese, "JA"},   {L::Korean, "KO"},    {L::Portuguese, "PT-BR"},     {L::Russian, "RU"},
               {L::Spanish, "ES"},    {L::Thai, "TH"},      {L::Turkish, "TR"},           {L::Vietnamese, "VI"},
               {L::ChineseSimplified, "CS"}, {L::ChineseTraditional, "CT"}, {L::Chinese, "EN"},
               {L::English, "EN"},    {L::Hindi, "EN"},     {L::Unknown, "EN"}};
  for (const auto& c : cases) EXPECT_EQ(LngKit::GetNaturalLng(c.system), c.code) << c.code;
}

TEST(NaturalLanguage, DeviceLocalesEndToEnd) {
  // Two steps are joined here: the locale becomes a system language, and that becomes a code. The
  // pair pt_PT shows the loss on the way, as Portuguese has only the code PT-BR.
  for (auto [locale, code] : {std::pair{"pt_BR.UTF-8", "PT-BR"}, std::pair{"pt_PT", "PT-BR"},
                              std::pair{"hu_HU.UTF-8", "EN"}, std::pair{"zh_TW", "CT"}, std::pair{"zh", "EN"}})
    EXPECT_EQ(LngKit::GetNaturalLng(eng::LanguageFromLocale(locale)), code) << locale;
}

TEST(WorldLanguageStore, KeepsTheChoiceInTheWorldsSettings) {
  eng::HeadlessHost host;
  host.world().app().systemLanguage = eng::SystemLanguage::German;
  LngKit::Reset();
  // With no store set, the choice is kept in the settings of the running world, as the check on
  // KEY_LNG shows.
  LngKit::UseStore(nullptr);
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "DE");
  EXPECT_EQ(host.world().settings().GetString(LngKit::KEY_LNG), "DE");
  // Written past LngKit, as if an earlier run had left it. The next LngSetting must read it again
  // and prefer it to German.
  host.world().settings().SetString(LngKit::KEY_LNG, "JA");
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "JA");
  LngKit::Reset();
}

TEST_F(Language, FirstStartTakesTheSystemLanguageAndStoresIt) {
  store->system = "pt_BR.UTF-8";
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "PT-BR");
  EXPECT_EQ(store->stored, "PT-BR");
  // The text comes out of the translation table, which shows that the lookups have switched and
  // not just the stored code.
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
  // The unknown code is overwritten, so the next start doesn't meet it again.
  EXPECT_EQ(store->stored, "FR");
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "\"XX\""));
  EXPECT_EQ(Msg::CANCEL(), "FR text 7");
  // Also when the system language is the one already current.
  LngKit::Reset();
  // The language itself doesn't change this time, so a write that depended on a change would leave
  // "XX" in the store.
  store->stored = "XX";
  store->system = "ko_KR";
  LngKit::LngSetting();
  EXPECT_EQ(LngKit::currentLanguage(), "KO");
  EXPECT_EQ(store->stored, "KO");
}

TEST_F(Language, ChoosingTheCurrentLanguageChangesNothing) {
  EXPECT_TRUE(LngKit::SetLng("EN"));
  // This one write is the SetLng call above; the count must stay at 1 through the refused calls
  // that follow.
  EXPECT_EQ(store->writes, 1);
  EXPECT_FALSE(LngKit::SetLng("EN"));
  EXPECT_EQ(store->writes, 1);
  // An unknown code is refused with the same answer as an unchanged language, and the current one
  // stays.
  EXPECT_FALSE(LngKit::SetLng("Klingon"));
  EXPECT_EQ(LngKit::currentLanguage(), "EN");
}

TEST_F(Language, NamedTextsReadTheirRows) {
  LngKit::SetLng("EN");
  // Two names share one row, so a change to row 34 changes both texts.
  EXPECT_EQ(Msg::SUB_MISSION_COLOR_X(), Msg::SUB_MISSION_COLOR_TITLE());
  EXPECT_EQ(Msg::SUB_MISSION_COLOR_X(), "EN text 34");
  EXPECT_EQ(Msg::PACKAGE_TEXT_ADVANCED(), "EN text 120");
  // The placeholder comes back unfilled; putting the value in is left to the caller.
  EXPECT_EQ(Msg::ATK_X(), "EN atk {0}");
  EXPECT_EQ(LngKit::GetCurrentLanguage(), "EN");
  // A constant and not a function: this text is the same in every language.
  EXPECT_EQ(Msg::SHOP_GOLD_X, "Gold\nx {0}");
}

TEST_F(Language, ARowPastTheTableIsLoggedAndEmpty) {
  eng::LogCapture log;
  // The last row is 120, read in the test above, so 121 is the first number past the end.
  EXPECT_EQ(Msg::Get(121), "");
  EXPECT_TRUE(log.Contains(spdlog::level::err, "no row 121"));
}

}  // namespace
}  // namespace game
