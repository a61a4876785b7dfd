#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace game {

// A booster button paid in seeds. Only on the "Store" page is an unaffordable one hidden.
class QuorbStorePurchaser : public eng::Component {
 public:
  eng::Ref<eng::UILabel> price;
  eng::Ref<eng::UIButton> purchaseButton;
  int seedsCount = 0;
  std::string goodId;
  int goodCount = 1;

  void Purchase();
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;
};

// A real-money booster button. No store sells these yet: the price reads "N/A" and a tap
// grants nothing.
class QuorbStorePurchaserIAP : public eng::Component {
 public:
  eng::Ref<eng::UILabel> price;
  eng::Ref<eng::UIButton> purchaseButton;
  std::string sku;
  std::string goodId;
  int goodCount = 1;

  void Purchase();
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace game
