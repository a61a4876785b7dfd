/*
 * Presents one item with its stats and the outcome of the action behind it, then reports how the
 * player closed the window. BringIn stores its arguments and starts OpenRoutine, which fills the
 * hidden body, waits a frame, shows it and plays the effect. The stored kind decides the buttons,
 * what a tap on the blind does and whether there is an effect. The handlers pass through Answer,
 * which records the result for DissMiss to hand to the callback.
 */
#include "game/lobby/UiItemResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/audio/ClipBox.h"
#include "game/audio/PSoundManager.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/Msg.h"
#include "game/lobby/LeafShowItemClass.h"
#include "game/player/UserData.h"
#include "game/rules/GameCalc.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

eng::Ref<UiItemResult> UiItemResult::ins;

namespace {

void SetText(eng::UILabel* label, const std::string& text) {
  if (label) SetLabelText(*label, text);
}

// A missing parent or path is skipped, so a layout may leave a piece out.
void ShowChild(const eng::Transform* parent, const char* path, bool on) {
  if (!parent) return;
  if (eng::Transform* t = Util::FindChild(*parent, path)) t->gameObject().SetActive(on);
}

}  // namespace

void UiItemResult::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiItemResult::BringIn(int stageIdx, ItemResultPopup kind, const ResultBox& parentBox,
                           std::function<void(Result)> closed, int rewardItemId) {
  playStageIdx = stageIdx;
  itemResultPopup = kind;
  resultParent = parentBox;
  onClosed = std::move(closed);
  showItemId = rewardItemId;
  gameObject().SetActive(true);
  StartPopupRoutine(OpenRoutine(), "UiItemResult.Open");
}

eng::Routine UiItemResult::OpenRoutine() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  // Info asks for no choice, so a tap on the blind closes it with Null. For the other kinds the
  // blind only swallows taps.
  if (itemResultPopup == ItemResultPopup::Info)
    BlindOn([this] { OnJustClose(); });
  else
    BlindOn([] {});
  // The back key cannot close the result; a button must answer it.
  PushBackHandler(BackEvent::Of(this, &UiItemResult::IgnoreBack));
  // The body stays hidden for one frame while UpdateDisplay fills it, so old content is not seen
  // and the show clip starts on the new one.
  if (tnBodyUi) Util::HideBody(*tnBodyUi);
  UpdateDisplay();
  co_await eng::NextFrame{};
  if (tnBodyUi) Util::ShowBody(*tnBodyUi);
  if (animUi) animUi->Play(kShowClip);
  PlayEffect();
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiItemResult::Answer(Result r) {
  // Set before DissMiss, which passes this field to onClosed.
  result = r;
  DissMiss();
}

void UiItemResult::DissMiss() {
  // After the first answer the object is inactive, so a second tap reports nothing.
  if (!gameObject().activeSelf()) return;
  BlindOff();
  RemoveBackHandler();
  gameObject().SetActive(false);
  if (onClosed) {
    // A copy is called, because the callback may open this window again and replace onClosed while
    // it is still running.
    auto closed = onClosed;
    closed(result);
  }
}

// Null when the path or its label is missing; SetText accepts that and does nothing.
eng::UILabel* UiItemResult::StatLabel(const char* path) const {
  eng::Transform* t = tnDescCenter ? Util::FindChild(*tnDescCenter, path) : nullptr;
  return t ? t->gameObject().GetComponent<eng::UILabel>() : nullptr;
}

void UiItemResult::UpdateDisplay() {
  const UserData* u = UserData::data.get();
  // An index of -1 stands for an item that is not owned. The name, icon and class are still looked
  // up with it, which replaces what an earlier item left there.
  const int index = u && u->dicHasItem.contains(showItemId) ? u->GetIdxById(showItemId) : -1;
  if (index == -1) eng::LogError("item result: item {} is not owned; its details stay empty", showItemId);
  SetText(lbItemName.get(), ItemDic::GetItemName(index));
  if (stIcon) GameUtil::ChangeIcon(*stIcon, index);
  // Hides the effect of an earlier result. PlayEffect turns one on again, so it has to run after
  // this method.
  for (const char* effect : {"Success", "Fail", "Great"}) ShowChild(&transform(), (std::string("Body/BodyUi/Effect/") + effect).c_str(), false);

  for (const char* block : {"Armor", "Weapon", "Acc"}) ShowChild(tnDescCenter.get(), block, false);
  if (tnTopDesc) {
    if (eng::Transform* stars = Util::FindChild(*tnTopDesc, "ShowItemClass"))
      if (auto* leaf = stars->gameObject().GetComponent<LeafShowItemClass>())
        leaf->UpdateDisplay(std::max(0, ItemDic::GetItemClassByIndex(index)));
  }
  const char type = ItemDic::GetItemType(index);
  // The index can differ from -1 only when u is set, so u is not null where it is used here.
  const Item* item = index != -1 ? &u->GetItem(showItemId) : nullptr;
  const bool upgraded = item && item->upgrade > 0;
  // Find is asked first, so Get is used only for a row that exists. An item without a row leaves
  // all three stat blocks hidden.
  if (type == Const::ITEM_TYPE_WEAPON && ItemDic::dicWeaponA().Find(index)) {
    const ItemArms& row = ItemDic::dicWeaponA().Get(index);
    ShowChild(tnDescCenter.get(), "Weapon", true);
    if (!upgraded) {
      SetText(StatLabel("Weapon/lbAtk"), Util::Format(Msg::ATK_X(), {std::to_string(row.iatt)}));
      SetText(StatLabel("Weapon/lbCri"), Util::Format(Msg::CRI_X(), {Util::ToDisplayPersent(row.pcritical)}));
    } else {
      // Base and gain are passed as separate numbers: a base attack of 100 with a gain of 15 gives
      // the text 100 and 15, not 115.
      SetText(StatLabel("Weapon/lbAtk"), Util::Format(Msg::ATK_X2(), {std::to_string(row.iatt),
                                                                     std::to_string(GameCalc::GetIncreaseAtk_ByUpgrade(*item))}));
      SetText(StatLabel("Weapon/lbCri"),
              Util::Format(Msg::CRI_X2(), {Util::ToDisplayPersent(row.pcritical),
                                           Util::ToDisplayPersent(GameCalc::GetIncreaseCri_ByUpgrade(*item))}));
    }
  } else if (type == Const::ITEM_TYPE_ARMOR && ItemDic::dicArmorB().Find(index)) {
    const ItemArmor& row = ItemDic::dicArmorB().Get(index);
    ShowChild(tnDescCenter.get(), "Armor", true);
    SetText(StatLabel("Armor/LbDef"), Util::Format(Msg::DEF_VALUE(), {std::to_string(row.idef)}));
    SetText(StatLabel("Armor/LbDodge"),
            upgraded ? Util::Format(Msg::DODGE_VALUE2(), {Util::ToDisplayPersent(row.pdodge),
                                                          Util::ToDisplayPersent(GameCalc::GetIncreaseDodge_ByUpgrade(*item))})
                     : Util::Format(Msg::DODGE_VALUE(), {Util::ToDisplayPersent(row.pdodge)}));
  } else if (type == Const::ITEM_TYPE_ACC && ItemDic::dicItemAcc().Find(index)) {
    ShowChild(tnDescCenter.get(), "Acc", true);
    SetText(StatLabel("Acc/lbAtk"), ItemDic::dicItemAcc().Get(index).sdescription());
  }

  if (tnUpgrade) {
    if (eng::Transform* t = Util::FindChild(*tnUpgrade, "lbUpgrade")) {
      // The upgrade line is hidden for accessories and for items that are not owned.
      const bool show = type != Const::ITEM_TYPE_ACC && item;
      t->gameObject().SetActive(show);
      if (show)
        SetText(t->gameObject().GetComponent<eng::UILabel>(),
                Util::Format(Msg::UPGRADE_X_X(), {std::to_string(UserData::GetUpgrade(showItemId)),
                                                  std::to_string(ItemDic::GetMaxUpgrade(index))}));
    }
  }

  // All groups are switched off first, so a reused window does not keep the buttons of its last
  // kind.
  for (auto* group : {&tnBtnForGame, &tnBtnForGambleUpgrade, &tnBtnForJustOk})
    if (*group) (*group)->SetActive(false);
  if (itemResultPopup == ItemResultPopup::Gamble && tnBtnForGambleUpgrade) tnBtnForGambleUpgrade->SetActive(true);
  if ((itemResultPopup == ItemResultPopup::Upgrade || itemResultPopup == ItemResultPopup::Info) && tnBtnForJustOk)
    tnBtnForJustOk->SetActive(true);

  SetText(lbOK_Ok.get(), Msg::OK());
  SetText(lbUpgrade_Ok.get(), Msg::OK());
  SetText(lbUpgrade_Retry.get(), Msg::RETRY());
  SetText(lbGame_Inventory.get(), Msg::INVENTORY());
  SetText(lbGame_Smith.get(), Msg::SMITH());
  SetText(lbGame_WorldMap.get(), Msg::WORLD());
  SetText(lbGame_NextStage.get(), Msg::NEXT_STAGE());
}

// Info leaves both fields empty and plays nothing. For the other kinds, a detail that is not one
// of the listed successes counts as a failure; a big success differs from a plain one in its
// picture but shares the sound box.
void UiItemResult::PlayEffect() {
  lastEffect.clear();
  lastSoundBox.clear();
  if (itemResultPopup == ItemResultPopup::Info) return;
  const Result d = resultParent.detail;
  if (d == Result::Upgrade_BigSuccess) {
    lastEffect = "Great";
    lastSoundBox = "gachaSuccess";
  } else if (d == Result::Success || d == Result::Upgrade_Success || d == Result::Gacha_Success) {
    lastEffect = "Success";
    lastSoundBox = "gachaSuccess";
  } else {
    lastEffect = "Fail";
    lastSoundBox = "mixFail";
  }
  ShowChild(&transform(), ("Body/BodyUi/Effect/" + lastEffect).c_str(), true);
  // The picture is already on at this point, so a missing box, sound manager or clip costs only
  // the sound.
  ClipBox* box = ClipBox::Find(gameObject(), lastSoundBox);
  if (!box || !PSoundManager::ins) return;
  if (eng::AudioClipHandle clip = box->Pick(world().cosmeticRandom())) PSoundManager::ins->PlayEffectOneShot(clip);
}

}  // namespace game
