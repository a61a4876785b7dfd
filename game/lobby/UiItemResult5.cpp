/*
 * Shows the items of one draw as a row of icons and hands the player's answer back through a
 * callback. BringIn stores the ids and the callback, and OpenRoutine then fills the row and
 * reveals it a frame later. Both answers go through Answer, which records the result before
 * DissMiss hides the panel and reports it. The icon objects are built on the first opening and
 * refilled on later ones. A tap on an icon travels through the static ins to the item popup.
 */
#include "game/lobby/UiItemResult5.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ItemDic.h"
#include "game/data/Msg.h"
#include "game/lobby/UiItemResult.h"
#include "game/player/UserData.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <cstdio>

namespace game {

eng::Ref<UiItemResult5> UiItemResult5::ins;

void ItemGachaResultIcon::Awake() {
  RegisterMessage("OnClick", [this] { OnHit(); });
}

void ItemGachaResultIcon::OnHit() {
  if (UiItemResult5::ins) UiItemResult5::ins->ShowItemInfo(*this);
}

void UiItemResult5::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiItemResult5::BringIn() { eng::LogError("UiItemResult5: opened without the drawn items; nothing shown"); }

void UiItemResult5::BringIn(std::vector<int> itemIds, std::function<void(Result)> closed) {
  gameObject().SetActive(true);
  SetUiAnimation(true);
  SetState(UiState::BringIn);
  // Without a call to Answer, DissMiss reports this Ok and not the answer of an earlier opening.
  result = Result::Ok;
  listItemIds = std::move(itemIds);
  onClosed = std::move(closed);
  if (!tnItem5) tnItem5 = Util::FindChild(transform(), "Body/Item5");
  // The row stays hidden until OpenRoutine has filled it, so a reused row does not show the
  // earlier draw first.
  if (tnItem5) tnItem5->gameObject().SetActive(false);
  BlindOn([] {});
  if (lbOk) SetLabelText(*lbOk, Msg::OK());
  if (lbRetry) SetLabelText(*lbRetry, Msg::RETRY());
  StartPopupRoutine(OpenRoutine(), "UiItemResult5.Open");
}

eng::Routine UiItemResult5::OpenRoutine() {
  PlaceIcons();
  co_await eng::NextFrame{};
  if (tnItem5) tnItem5->gameObject().SetActive(true);
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiItemResult5::PlaceIcons() {
  if (!tnItem5) return;
  if (listIcons.empty() && resIcon) {
    for (int i = 1; i <= kIcons; ++i) {
      // The number is padded to two digits: for i = 1 the name is "01", so Icon01 takes its
      // placing from Pos01.
      char name[8];
      std::snprintf(name, sizeof name, "%02d", i);
      eng::GameObject* icon = Util::Instantiate(resIcon, tnItem5.get());
      if (!icon) break;
      icon->SetName(std::string("Icon") + name);
      Util::ChangeLayer(*icon, tnItem5->gameObject().layer());
      if (eng::Transform* pos = Util::FindChild(*tnItem5, std::string("Pos") + name))
        Util::CopyTransformA(*pos, icon->transform());
      listIcons.push_back(icon);
    }
  }
  // Any other count leaves the previous draw on show.
  if (listItemIds.size() != listIcons.size()) return;
  const UserData* u = UserData::data.get();
  for (size_t i = 0; i < listIcons.size(); ++i) {
    eng::GameObject* icon = listIcons[i].get();
    if (!icon) continue;
    // The icons are reused, so the class mark of an earlier draw has to go off before the new one
    // comes on.
    for (int c = 1; c <= 5; ++c)
      if (eng::Transform* t = Util::FindChild(icon->transform(), "Class" + std::to_string(c)))
        t->gameObject().SetActive(false);
    const int id = listItemIds[i];
    // An index of -1 stands for an id the player's record does not hold, or for no record at all.
    const int index = u && u->dicHasItem.contains(id) ? u->GetIdxById(id) : -1;
    const int cls = ItemDic::GetItemClassByIndex(index);
    if (cls == -1) continue;
    if (eng::Transform* t = Util::FindChild(icon->transform(), "GradeTab/Label"))
      if (auto* label = t->gameObject().GetComponent<eng::UILabel>()) SetLabelText(*label, std::to_string(cls));
    if (auto* tap = icon->GetComponent<ItemGachaResultIcon>()) {
      tap->itemId = id;
      tap->itemIndex = index;
    }
    if (eng::Transform* t = Util::FindChild(icon->transform(), "Class" + std::to_string(cls)))
      t->gameObject().SetActive(true);
    if (auto* sprite = icon->GetComponent<eng::UISprite>()) GameUtil::ChangeIcon(*sprite, index);
  }
}

void UiItemResult5::Answer(Result r) {
  result = r;
  DissMiss();
}

void UiItemResult5::DissMiss() {
  // This check lets the callback run once per opening; a second answer finds the panel inactive
  // and stops here.
  if (!gameObject().activeSelf()) return;
  BlindOff();
  gameObject().SetActive(false);
  if (onClosed) {
    // The callback may open the panel again, which replaces onClosed while it is still running, so
    // a copy is called. For the same reason the panel is hidden before the call and not after it.
    auto closed = onClosed;
    closed(result);
  }
}

void UiItemResult5::ShowItemInfo(const ItemGachaResultIcon& icon) {
  if (UiItemResult::ins) UiItemResult::ins->BringIn(-1, ItemResultPopup::Info, ResultBox{}, {}, icon.itemId);
}

}  // namespace game
