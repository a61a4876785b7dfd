#include "game/ui/UiStater.h"

#include "engine/core/GameObject.h"
#include "game/ui/UiBase.h"

#include <vector>

namespace game {

void UiStater::Awake() {
  eng::Transform& target = tnTarget ? *tnTarget : transform();
  // MakeSingleton usually hides the child; walk a copy of the list.
  std::vector<eng::Ref<eng::Transform>> children(target.children().begin(), target.children().end());
  for (auto& child : children)
    if (child)
      if (UiBase* popup = child->gameObject().GetComponent<UiBase>()) popup->MakeSingleton();
}

}  // namespace game
