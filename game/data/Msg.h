/*
 * Gives callers a name for each text they show, in two kinds. The accessors pass a fixed row
 * number to Get, which looks up the language in force at that moment, so a call made after
 * LngKit::SetLng gives the new language while a string copied earlier keeps the old one. The
 * constants after them bypass the table and need neither a loaded table nor a language.
 * Placeholders are returned as written in both kinds; filling them is the caller's work.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

// Named translation rows: a text id is the row number of the translation table, read in the
// current language. Names ending in _X or _X_X are format strings with one or two placeholders.
class Msg {
 public:
  // The text of a row in the current language; a missing language or row is logged and gives "".
  static const std::string& Get(int index);

  // Row 0 holds each language's own label, which is why LngKit::GetCurrentLanguage reads the same
  // row.
  static const std::string& LANGUAGE() { return Get(0); }
  // Row numbers are positions in the table, so inserting or removing a row there shifts the
  // meaning of every accessor after it. Numbers skipped here, such as 1 to 5, still count as
  // positions and can be read with Get.
  static const std::string& OK() { return Get(6); }
  static const std::string& CANCEL() { return Get(7); }
  static const std::string& LOGIN() { return Get(9); }
  static const std::string& CLOUD_LOAD_FAIL_NOT_EXIST() { return Get(11); }
  static const std::string& ASK_CLOUD_LOAD() { return Get(15); }
  static const std::string& INFO_RESTART_GAME() { return Get(16); }
  static const std::string& PAUSE() { return Get(26); }
  static const std::string& RESUME() { return Get(27); }
  static const std::string& ASK_QUIT() { return Get(31); }
  // The titles run sugar, jelly, color, block (32 to 35), but the matching _X texts run block,
  // sugar, jelly (82 to 84). One number can't be worked out from the other by a fixed offset.
  static const std::string& SUB_MISSION_SUGAR_TITLE() { return Get(32); }
  static const std::string& SUB_MISSION_JELLY_TITLE() { return Get(33); }
  static const std::string& SUB_MISSION_COLOR_TITLE() { return Get(34); }
  // Shares row 34 with SUB_MISSION_COLOR_TITLE, so an edit to that row changes both the title and
  // the format text.
  static const std::string& SUB_MISSION_COLOR_X() { return Get(34); }
  static const std::string& SUB_MISSION_BLOCK_TITLE() { return Get(35); }
  static const std::string& SMITH() { return Get(36); }
  static const std::string& HERO() { return Get(37); }
  static const std::string& RANK() { return Get(38); }
  static const std::string& ARCHIEVE() { return Get(39); }
  static const std::string& OPTION() { return Get(40); }
  static const std::string& CASH_MAKE() { return Get(41); }
  static const std::string& NORMAL_MAKE() { return Get(42); }
  static const std::string& UPGRADE_MAKE() { return Get(43); }
  static const std::string& ATK_ING() { return Get(44); }
  static const std::string& DEF_ING() { return Get(45); }
  static const std::string& MONSTER_DEAD() { return Get(46); }
  static const std::string& RESULT_NO_HEART() { return Get(47); }
  static const std::string& RESULT_NO_SANDGLASS() { return Get(48); }
  static const std::string& RESULT_NOCASH() { return Get(49); }
  static const std::string& RETRY() { return Get(50); }
  static const std::string& WORLD() { return Get(51); }
  static const std::string& NEXT_STAGE() { return Get(52); }
  static const std::string& INVENTORY() { return Get(53); }
  static const std::string& RESULT_NOGOLD() { return Get(54); }
  static const std::string& RESULT_NO_EMPTY_BAG() { return Get(55); }
  // Rows 56 to 60 are format strings: the returned text still holds its placeholder until the
  // caller fills it.
  static const std::string& ATK_X() { return Get(56); }
  static const std::string& HP_X() { return Get(57); }
  static const std::string& EXP_X() { return Get(58); }
  static const std::string& GOLD_X() { return Get(59); }
  static const std::string& CRI_X() { return Get(60); }
  static const std::string& DEF_VALUE() { return Get(61); }
  static const std::string& DODGE_VALUE() { return Get(62); }
  // Takes two values, so the row must keep both placeholders in every language.
  static const std::string& UPGRADE_X_X() { return Get(63); }
  static const std::string& DO_MIX() { return Get(64); }
  static const std::string& DO_UPGRADE() { return Get(65); }
  static const std::string& MIX() { return Get(66); }
  static const std::string& UPGRADE() { return Get(67); }
  static const std::string& STUFF() { return Get(68); }
  // Rows 69 to 72 are a second set of the attack, critical, defence and dodge texts, separate from
  // rows 56 and 60 to 62. A wording change in one set doesn't reach the other.
  static const std::string& ATK_X2() { return Get(69); }
  static const std::string& CRI_X2() { return Get(70); }
  static const std::string& DEF_VALUE2() { return Get(71); }
  static const std::string& DODGE_VALUE2() { return Get(72); }
  static const std::string& ALL() { return Get(73); }
  static const std::string& ACC() { return Get(74); }
  static const std::string& WEAPON() { return Get(75); }
  static const std::string& CLASS() { return Get(76); }
  static const std::string& LASTEST() { return Get(77); }
  static const std::string& POWER() { return Get(78); }
  static const std::string& SAVE_OK() { return Get(79); }
  static const std::string& SAVE_FAIL() { return Get(80); }
  static const std::string& ITEM_SELL_DESC() { return Get(81); }
  // Row 82 pairs with the title in row 35.
  static const std::string& SUB_MISSION_BLOCK_X() { return Get(82); }
  static const std::string& SUB_MISSION_SUGAR_X() { return Get(83); }
  static const std::string& SUB_MISSION_JELLY_X() { return Get(84); }
  static const std::string& BATTLE_ING() { return Get(85); }
  static const std::string& SUCCESS() { return Get(86); }
  static const std::string& RESULT_NULL() { return Get(87); }
  static const std::string& RESULT_FAIL_UPGRADE_TARGET_MAX() { return Get(88); }
  static const std::string& REVIVE_NO_SELECT() { return Get(89); }
  static const std::string& ASK_GO_HEART_SHOP() { return Get(90); }
  static const std::string& NOT_YET() { return Get(91); }
  static const std::string& ERR_BAD_STAGE_CODE() { return Get(92); }
  static const std::string& ERR_CLEAR_BEFORE_STAGE() { return Get(93); }
  static const std::string& ERR_BAD_SAVE_DATA() { return Get(94); }
  static const std::string& LOGIN_FAIL() { return Get(95); }
  static const std::string& CLOUD_SAVE() { return Get(96); }
  static const std::string& CLOUD_LOAD() { return Get(97); }
  static const std::string& CLOUD_SAVE_FAIL() { return Get(98); }
  static const std::string& CLOUD_LOAD_FAIL() { return Get(99); }
  static const std::string& ASK_CLOUD_SAVE() { return Get(100); }
  static const std::string& GETTING_EXP() { return Get(101); }
  static const std::string& DISABLE_CONTROL_IN_BATTLE() { return Get(102); }
  static const std::string& SELECT_BLOCK_TO_DESTROY() { return Get(103); }
  static const std::string& ITEM_TYPE() { return Get(104); }
  static const std::string& ITEM_SORT() { return Get(105); }
  static const std::string& ITEM_SELL() { return Get(106); }
  static const std::string& DESC_TO_BUY_TIME() { return Get(107); }
  static const std::string& DESC_TO_BUY_TURN() { return Get(108); }
  static const std::string& DO_YOU_WANT_INCRASE_BAG_SIZE() { return Get(109); }
  static const std::string& MISSION_FAILED() { return Get(110); }
  static const std::string& REVIEW_DESC() { return Get(111); }
  static const std::string& REVIEW_YES() { return Get(112); }
  static const std::string& REVIEW_NO() { return Get(113); }
  static const std::string& REVIEW_COMPLITE() { return Get(114); }
  static const std::string& PACKAGE_OK() { return Get(115); }
  static const std::string& PACKAGE_NO() { return Get(116); }
  static const std::string& PACKAGE_TEXT_BEGINNER() { return Get(117); }
  static const std::string& PACKAGE_TEXT_TRAVELER() { return Get(118); }
  static const std::string& PACKAGE_TEXT_ADVENTURER() { return Get(119); }
  static const std::string& PACKAGE_TEXT_ADVANCED() { return Get(120); }
  // Texts of the game's own notices.
  static const std::string& COMING_SOON() { return Get(121); }
  static const std::string& SAVE_LOST_NEW_GAME() { return Get(122); }
  static const std::string& SAVE_FROM_BACKUP() { return Get(123); }
  static const std::string& FORGE_EMPTY_REFUND() { return Get(124); }
  // The highest row named here. Each language needs at least 126 texts (rows 0 to 125); with a
  // shorter list, the accessors past its end log an error and return "".
  static const std::string& CLOUD_UNAVAILABLE() { return Get(125); }

  // Untranslated texts, the same in every language.
  static constexpr std::string_view VAL_BRACE = "{0}({1})";
  // No placeholder: the number goes straight after it, so level 7 reads "LV.7".
  static constexpr std::string_view LEVEL_PREFIX = "LV.";
  // Takes two values although the name has no _X: 40 and 100 give "40/100". X_X is the same pair
  // with spaces around the slash.
  static constexpr std::string_view EXP_EXP = "{0}/{1}";
  static constexpr std::string_view MULTI_X = "x{0}";
  static constexpr std::string_view X_SEC = "{0}s";
  // The line break is part of the text, so the label needs room for two lines: 50 gives "Diamond"
  // above "x 50". The other SHOP_ texts have the same shape.
  static constexpr std::string_view SHOP_DIAMOND_X = "Diamond\nx {0}";
  static constexpr std::string_view SHOP_GOLD_X = "Gold\nx {0}";
  static constexpr std::string_view SHOP_HEART_X = "Heart\nx {0}";
  static constexpr std::string_view SHOP_SANDGLASS_X = "Sandglass\nx {0}";
  // These are string_views, and before C++26 std::string has no + for them; use += or append, or
  // convert first.
  static constexpr std::string_view PLUS = "+";
  static constexpr std::string_view MINUS = "-";
  static constexpr std::string_view EXP_PLUS_X = "Exp +{0}";
  // Same words as EXP_PLUS_X, but broken over two lines: 25 gives "Exp" above "+25".
  static constexpr std::string_view EXP_N_X = "Exp\n+{0}";
  // The second value goes in brackets: 25 and 5 give "Exp +25(5)". PLUS_X_X is the same without
  // the word.
  static constexpr std::string_view EXP_PLUS_X_X = "Exp +{0}({1})";
  static constexpr std::string_view PLUS_X_X = "+{0}({1})";
  // A bare sign with no placeholder, to be joined after a number.
  static constexpr std::string_view PERSENT = "%";
  static constexpr std::string_view STAGE_X = "Stage {0}";
  static constexpr std::string_view VERSION_X = "ver.{0}";
  static constexpr std::string_view ENG_GOLD_X = "Gold +{0}";
  static constexpr std::string_view ENG_TIME_X = "Time +{0}";
  static constexpr std::string_view DIA_X = "Diamond +{0}";
  static constexpr std::string_view LIFE_X = "Life +{0}";
  static constexpr std::string_view ON = "ON";
  static constexpr std::string_view FAST = "FAST";
  static constexpr std::string_view OFF = "OFF";
  static constexpr std::string_view USE = "USE";
  static constexpr std::string_view STATE_MAKE_WORLD = "Making World";
  static constexpr std::string_view STATE_MAKE_HERO = "Making Heroes";
  // Has a placeholder despite the missing _X suffix, as CLEAR_STAGE does, so both must be
  // formatted before they are shown.
  static constexpr std::string_view LAST_UPDATED = "Last updated : {0}";
  static constexpr std::string_view MOVES = "Moves";
  static constexpr std::string_view TIME = "Time";
  // Placeholders are numbered, and the first value goes on the left: 3 and 10 give "3 / 10".
  static constexpr std::string_view X_X = "{0} / {1}";
  static constexpr std::string_view PURCHASE_COMPLETE = "Purchase Complete";
  static constexpr std::string_view PURCHASE_FAIL = "Purchase Fail";
  static constexpr std::string_view AutoUseSandglass = "Automatically used sandglass";
  static constexpr std::string_view CLEAR_STAGE = "{0} Stage Clear";
};

}  // namespace game
