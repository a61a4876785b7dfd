#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace game {

class Chip;

// What every piece kind shares: its Chip, and a matching flag that holds the session's
// matching counter while the piece breaks. Hiding or destroying the piece gives it back.
class ChipKind : public eng::Component {
 public:
  eng::Ref<Chip> chip;

  bool matching() const { return mMatching_; }
  void SetMatching(bool v);

 protected:
  // Looks the Chip up, names the kind and answers "DestroyChipFunction".
  void BindChip(const std::string& chipType);
  virtual void DestroyChipFunction() = 0;
  void OnDisable() override { SetMatching(false); }

 private:
  bool mMatching_ = false;
};

}  // namespace game
