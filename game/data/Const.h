/*
 * Holds fixed numbers, codes and names as static constexpr members, usable without an object and
 * in constant expressions. The texts are string views over literals, so they stay valid for the
 * whole run. Some groups lean on code elsewhere: the hero indices set the row order of the sprite
 * table in Const.cpp, and the item type characters match what ItemDic::GetItemType returns. The
 * few functions at the end turn a hero index into one of the icon texts above them.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

// The game's named constants.
class Const {
 public:
  // ItemStage writes the same number for an empty monster place and for the next stage of an empty
  // table.
  static constexpr int NULL_VALUE = -1;
  static constexpr std::string_view NULL_STRING = "";
  static constexpr std::string_view LAYER_UI = "UI";
  static constexpr std::string_view TAG_UPGRADE_MAN = "UpgradeMan";
  static constexpr std::string_view NAME_UPGRADE_MAN_LEGEND = "Legend";
  static constexpr std::string_view NAME_UPGRADE_MAN_STRENGTHEN = "Strengthen";

  static constexpr std::string_view SCENE_NULL = "";
  static constexpr std::string_view SCENE_GAME = "Game";
  static constexpr std::string_view SCENE_MAIN = "Main";
  static constexpr std::string_view SCENE_UPGRADE = "Upgrade";

  static constexpr int CHARGE_HEART_BY_TIME = 10;
  // ItemGacha has the fields pclass1 to pclass5, so a higher maximum would have no field there.
  static constexpr int MAX_ITEM_CLASS = 5;
  static constexpr int SKILL_POINT = 1;
  static constexpr int MISSION_BONUS_GOLD_AGAIN = 50;
  static constexpr int BAG_MAX_SIZE = 200;
  // The maximum of 200 is a multiple of this step, so a size that starts on a multiple of 5
  // reaches it exactly: 195 + 5 = 200.
  static constexpr int BAG_INCREASE_SIZE = 5;
  static constexpr int BAG_BUY_CASH = 3;
  static constexpr int BATTLE_UNIT_MAX = 6;
  // The code of level 1 under ItemStage::CodeOfLevel: 111000 + 1.
  static constexpr int BASE_START_STAGE = 111001;
  // The fourth digit of both gamble indices is 7, so ItemDic::GetItemType finds no weapon, armour
  // or accessory in them and GetItemClassByIndex answers -1.
  static constexpr int INDEX_GAMBLE_GOLD = 99072004;
  static constexpr int INDEX_GAMBLE_CASH = 99072001;
  static constexpr int PLUS_TURN = 5;
  static constexpr int PLUS_TIME = 60;

  // The types start at 1, so the irewardtype of a default ItemStage, which is 0, equals none of
  // them.
  static constexpr int STAGE_REWARD_TYPE_DIA = 1;
  static constexpr int STAGE_REWARD_TYPE_GOLD = 2;
  static constexpr int STAGE_REWARD_TYPE_HEART = 3;
  static constexpr int STAGE_REWARD_TYPE_TIME = 4;

  // Kind characters of a data index's fourth digit.
  static constexpr char ITEM_TYPE_WEAPON = '2';
  // These are characters, not numbers: compare them with the result of GetItemType, never with the
  // integers 2 to 4, since '2' has another value than 2.
  static constexpr char ITEM_TYPE_ARMOR = '3';
  static constexpr char ITEM_TYPE_ACC = '4';

  // Kept as text because the leading zero counts: the number 8 printed plainly would not equal
  // "08".
  static constexpr std::string_view WEAPON_CODE_STAFF = "08";
  static constexpr std::string_view WEAPON_CODE_DAGGER = "05";
  static constexpr std::string_view WEAPON_CODE_GUN = "06";
  static constexpr std::string_view WEAPON_CODE_MAGICBOOK = "07";
  static constexpr std::string_view WEAPON_CODE_ROD = "09";

  // By the hero indices below, 1 pairs heroes 1 and 5, 2 pairs 4 and 3, and 3 pairs 6 and 2. No
  // range of indices gives the type, so it has to be looked up per hero.
  static constexpr int EQUIP_TYPE_VIOLET_SANSA = 1;
  static constexpr int EQUIP_TYPE_EMMA_IEYAN = 2;
  static constexpr int EQUIP_TYPE_CHLOE_ELY = 3;
  static constexpr int EQUIP_TYPE_ALL = 4;

  // SpritesOf uses these less one as row numbers, so renumbering a hero means moving its row too.
  static constexpr int HERO_INDEX_VIOLET = 1;
  static constexpr int HERO_INDEX_ELY = 2;
  static constexpr int HERO_INDEX_IEYAN = 3;
  static constexpr int HERO_INDEX_EMMA = 4;
  static constexpr int HERO_INDEX_SANSA = 5;
  static constexpr int HERO_INDEX_CHLOE = 6;
  static constexpr int HERO_DEFAULT_INDEX = 1;
  // The order of the hero icon bar.
  static constexpr std::array<int, 6> HEROS_INDEX_ALL = {1, 2, 3, 4, 5, 6};

  // The prefix cannot be worked out from the hero index: heroes 1 to 5 run from 1302 to 1306, but
  // hero 6 has 1308.
  static constexpr std::string_view HERO_ARMOR_PREFIX_VIOLET = "1302";
  static constexpr std::string_view HERO_ARMOR_PREFIX_ELY = "1303";
  static constexpr std::string_view HERO_ARMOR_PREFIX_IEYAN = "1304";
  static constexpr std::string_view HERO_ARMOR_PREFIX_EMMA = "1305";
  static constexpr std::string_view HERO_ARMOR_PREFIX_SANSA = "1306";
  static constexpr std::string_view HERO_ARMOR_PREFIX_CHLOE = "1308";

  // The icon names mark a hero by one letter, while the Sub_ names spell the colour out, so one
  // cannot be built from the other by adding a suffix.
  static constexpr std::string_view ICON_NAME_VIOLET = "Player_Icon_R";
  static constexpr std::string_view ICON_NAME_VIOLET_SMALL = "Player_Icon_R_small";
  static constexpr std::string_view ICON_NAME_VIOLET_HIT = "Player_Icon_R_Hit";
  static constexpr std::string_view ICON_NAME_VIOLET_DEAD = "Player_Icon_R_Death";
  static constexpr std::string_view ICON_NAME_VIOLET_SUB = "Sub_Red";
  static constexpr std::string_view ICON_NAME_ELY = "Player_Icon_Y";
  static constexpr std::string_view ICON_NAME_ELY_SMALL = "Player_Icon_Y_small";
  static constexpr std::string_view ICON_NAME_ELY_HIT = "Player_Icon_Y_Hit";
  static constexpr std::string_view ICON_NAME_ELY_DEAD = "Player_Icon_Y_Death";
  static constexpr std::string_view ICON_NAME_ELY_SUB = "Sub_Yellow";
  static constexpr std::string_view ICON_NAME_IEYAN = "Player_Icon_G";
  static constexpr std::string_view ICON_NAME_IEYAN_SMALL = "Player_Icon_G_small";
  static constexpr std::string_view ICON_NAME_IEYAN_HIT = "Player_Icon_G_Hit";
  static constexpr std::string_view ICON_NAME_IEYAN_DEAD = "Player_Icon_G_Death";
  static constexpr std::string_view ICON_NAME_IEYAN_SUB = "Sub_Green";
  static constexpr std::string_view ICON_NAME_EMMA = "Player_Icon_O";
  static constexpr std::string_view ICON_NAME_EMMA_SMALL = "Player_Icon_O_small";
  static constexpr std::string_view ICON_NAME_EMMA_HIT = "Player_Icon_O_Hit";
  static constexpr std::string_view ICON_NAME_EMMA_DEAD = "Player_Icon_O_Death";
  static constexpr std::string_view ICON_NAME_EMMA_SUB = "Sub_Orange";
  static constexpr std::string_view ICON_NAME_SANSA = "Player_Icon_P";
  static constexpr std::string_view ICON_NAME_SANSA_SMALL = "Player_Icon_P_small";
  static constexpr std::string_view ICON_NAME_SANSA_HIT = "Player_Icon_P_Hit";
  static constexpr std::string_view ICON_NAME_SANSA_DEAD = "Player_Icon_P_Death";
  static constexpr std::string_view ICON_NAME_SANSA_SUB = "Sub_Purple";
  static constexpr std::string_view ICON_NAME_CHLOE = "Player_Icon_B";
  static constexpr std::string_view ICON_NAME_CHLOE_SMALL = "Player_Icon_B_small";
  static constexpr std::string_view ICON_NAME_CHLOE_HIT = "Player_Icon_B_Hit";
  static constexpr std::string_view ICON_NAME_CHLOE_DEAD = "Player_Icon_B_Death";
  static constexpr std::string_view ICON_NAME_CHLOE_SUB = "Sub_Blue";

  static constexpr std::string_view ANI_IDLE = "01";
  static constexpr std::string_view ANI_ATTACK01 = "05";
  static constexpr std::string_view ANI_ATTACK02 = "06";
  static constexpr std::string_view ANI_ATTACK03 = "07";
  static constexpr std::string_view ANI_DAMAGED = "14";
  static constexpr std::string_view ANI_SKILL = "skill";
  static constexpr std::string_view ANI_DEAD = "08";
  static constexpr std::string_view ANI_LOSE = "12";
  static constexpr std::string_view ANI_VICTORY = "11";
  static constexpr std::string_view ANI_TARGET_IS_REACHED = "TargetIsReached";

  static constexpr std::string_view UI_SHOW = "ShowPopup";
  static constexpr std::string_view UI_HIDE = "HidePopup";
  static constexpr std::string_view BRINGIN = "BringIn";
  // The spelling is part of the value, as text is matched letter by letter.
  static constexpr std::string_view DISSMISS = "DissMiss";
  static constexpr std::string_view Anim_BringIn_Alpha = "BringIn_Alpha";
  static constexpr std::string_view Anim_DissMiss_Alpha = "DissMiss_Alpha";

  // Per-hero sprite names; hero 1's for any index outside 2 to 6.
  static std::string_view GetHeroIconName(int heroIndex);
  static std::string_view GetHeroIconNameSmall(int heroIndex);
  static std::string_view GetHeroIconHitName(int heroIndex);
  static std::string_view GetHeroDeadIconName(int herIdx);
  // For example, 3 gives "Sub_Green", while 0 and 7 give hero 1's "Sub_Red".
  static std::string_view GetSubFace(int heroIdx);
};

}  // namespace game
