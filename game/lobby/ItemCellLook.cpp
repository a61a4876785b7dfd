/*
 * Gives item cells their common look and builds the text that describes an item. Ownership is
 * tested first, and the data index and table row are looked up after it, so a stale id never
 * reaches the lookups. DrawItemCell returns the row for its callers to add their own marks; null
 * also covers an owned item whose row is missing.
 */
#include "game/lobby/ItemCellLook.h"

#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/Msg.h"
#include "game/player/UserData.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

bool IsOwnedItem(int itemId) { return itemId != -1 && UserData::data && UserData::data->dicHasItem.contains(itemId); }

const ItemBase* DrawItemCell(const ItemCellParts& parts, int itemId) {
  ShowWidget(parts.stIconBg, true);
  // Cells are reused, so the optional parts are hidden before it's known whether there is an item
  // to show.
  if (parts.goStar) parts.goStar->SetActive(false);
  ShowWidget(parts.stFace, false);
  ShowWidget(parts.stIcon, false);
  if (!IsOwnedItem(itemId)) return nullptr;
  const UserData& u = *UserData::data;
  const int index = u.GetIdxById(itemId);
  const ItemBase* row = ItemDic::dicItemsA().Find(index);
  // The icon needs just the index and is drawn even when no row is found; the star needs the row's
  // class.
  if (parts.stIcon) {
    parts.stIcon->gameObject().SetActive(true);
    GameUtil::ChangeIcon(*parts.stIcon, index);
  }
  if (row && parts.goStar) {
    parts.goStar->SetActive(true);
    if (parts.lbStar) SetLabelText(*parts.lbStar, std::to_string(row->iclass));
  }
  const int wearer = u.WhoEquipItem(itemId);
  // A wearer of -1 means nobody has the item on, and the face stays hidden.
  if (wearer != -1 && parts.stFace) {
    parts.stFace->gameObject().SetActive(true);
    parts.stFace->spriteName = std::string(Const::GetHeroIconNameSmall(wearer));
  }
  return row;
}

std::string ItemBottomText(int itemId) {
  if (!IsOwnedItem(itemId)) return "";
  const int index = UserData::data->GetIdxById(itemId);
  const ItemBase* row = ItemDic::dicItemsA().Find(index);
  if (!row) return "";
  const std::string& desc = row->sdescription();
  // Accessories leave before the stat is read, so a "#1" in their text would stay as written.
  if (ItemDic::GetItemType(index) == Const::ITEM_TYPE_ACC) return desc;
  const std::string stat = std::to_string(ItemDic::GetSharp1(index));
  // The text is cut at the mark and whatever follows is dropped: "Power #1 now" with a stat of 30
  // becomes "Power 30".
  const size_t mark = desc.find("#1");
  // A description without the mark is shown whole, with the stat on a line of its own.
  return mark == std::string::npos ? desc + "\n" + Util::Format(Msg::ATK_X(), {stat}) : desc.substr(0, mark) + stat;
}

}  // namespace game
