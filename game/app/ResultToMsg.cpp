/*
 * Chooses the message text for an outcome in one switch and keeps no state. Codes without a case
 * fall through to a generic text that carries the code's name, so a newly added code still shows
 * something that identifies it.
 */
#include "game/app/ResultToMsg.h"

#include "game/data/Msg.h"

namespace game {

std::string ResultToMsg::GetMsg(Result result) {
  switch (result) {
    case Result::Success: return Msg::SUCCESS();
    case Result::Login_Fail: return Msg::LOGIN_FAIL();
    case Result::CloudSave_Fail_Bad_SaveData: return Msg::ERR_BAD_SAVE_DATA();
    case Result::CloudSave_Fail: return Msg::CLOUD_SAVE_FAIL();
    case Result::CloudLoad_Fail: return Msg::CLOUD_LOAD_FAIL();
    case Result::CloudLoad_Fail_Not_Exist: return Msg::CLOUD_LOAD_FAIL_NOT_EXIST();
    case Result::NoCash: return Msg::RESULT_NOCASH();
    case Result::NoGold: return Msg::RESULT_NOGOLD();
    case Result::NoEmptyBag: return Msg::RESULT_NO_EMPTY_BAG();
    case Result::NoHeart: return Msg::RESULT_NO_HEART();
    case Result::NoSandglass: return Msg::RESULT_NO_SANDGLASS();
    case Result::Fail_Upgrade_TargetMax: return Msg::RESULT_FAIL_UPGRADE_TARGET_MAX();
    case Result::Revive_NoSelect: return Msg::REVIVE_NO_SELECT();
    case Result::ErrBadStageCode: return Msg::ERR_BAD_STAGE_CODE();
    case Result::ErrClearBeforeStage: return Msg::ERR_CLEAR_BEFORE_STAGE();
    // Only a refused draw or mix reports it: the forge found nothing to make and paid back.
    case Result::Gacha_Fail: return Msg::FORGE_EMPTY_REFUND();
    // Buy has no case, so it shows the generic text followed by "(Buy)"; a number outside the
    // enumeration, such as 99, ends in "(99)".
    default: return Msg::RESULT_NULL() + "(" + ResultName(result) + ")";
  }
}

}  // namespace game
