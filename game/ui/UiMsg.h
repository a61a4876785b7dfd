#pragma once

#include "engine/render/Colliders.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/app/Result.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/TemplateCache.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The message box: a text or an outcome's text with OK, or OK and Cancel, answered as a
// Result through a callback that runs once the box is gone. It is made on demand from
// "UI/UiMsg", one per parent panel, and destroyed when it closes.
class UiMsg : public UiBase {
 public:
  static constexpr const char* kTemplate = "UI/UiMsg";
  using OnClosed = std::function<void(Result)>;

  eng::Ref<PRealTimeAnimation> anim;
  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::UILabel> lbMsg;
  eng::Ref<eng::UILabel> lbJust_OK;
  eng::Ref<eng::UILabel> lbOkCancel_Ok;
  eng::Ref<eng::UILabel> lbOkCancel_Cancel;

  // All return at once; the answer comes through onClick after the box is destroyed.
  static UiMsg* Create_BringIn(PopupType type, const std::string& msg, eng::UIPanel& parent, OnClosed onClick,
                               eng::Transform* tnParent);
  static UiMsg* Create_BringIn(PopupType type, Result result, eng::UIPanel& parent, OnClosed onClick,
                               eng::Transform* tnParent);
  static UiMsg* Create_BringIn(PopupType type, const ResultBox& box, eng::UIPanel& parent, OnClosed onClick,
                               eng::Transform* tnParent);
  // Forgets the parent panel's box, so the next request makes a new one.
  static void RevUiMsg(const eng::UIPanel& parent);
  // The open box of a parent panel, or null.
  static UiMsg* Find(const eng::UIPanel& parent);

  void MakeSingleton() override {}
  void BringIn() override {}
  void DissMiss() override;
  void OnUiYes();
  void OnUiNo();

  PopupType popupType() const { return popupType_; }
  Result resultWhenClose() const { return resultWhenClose_; }
  const std::string& msg() const { return msg_; }

 private:
  void BringIn(PopupType type, const std::string& msg, eng::UIPanel& parent, OnClosed onClosed);
  void UpdateButtons();
  eng::Routine ShowRoutine();
  eng::Routine HideRoutine();

  static PanelRegistry<UiMsg>& dicBlindHolder();
  static TemplateCache resUiMsg;

  PopupType popupType_ = PopupType::Yes;
  Result resultWhenClose_ = Result::Null;
  OnClosed onClosed_;
  eng::Ref<eng::UIPanel> panelParent_;
  std::string msg_;
  std::vector<eng::Ref<eng::Collider>> colliders_;
};

}  // namespace game
