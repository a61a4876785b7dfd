#include "engine/ui/UIGrid.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace eng {

void UIGrid::Reposition() {
  repositionNow = false;
  std::vector<Transform*> kids;
  for (Transform* c : transform().children())
    if (!hideInactive || c->gameObject().activeSelf()) kids.push_back(c);
  if (sorting == Sorting::Alphabetic)
    std::stable_sort(kids.begin(), kids.end(),
                     [](Transform* a, Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
  else if (sorting == Sorting::Custom && onCustomSort)
    std::stable_sort(kids.begin(), kids.end(), [&](Transform* a, Transform* b) { return onCustomSort(*a, *b); });
  int x = 0, y = 0;
  for (Transform* t : kids) {
    Vector3 p = t->localPosition();
    if (arrangement == Arrangement::Horizontal)
      t->SetLocalPosition({cellWidth * float(x), -cellHeight * float(y), p.z});
    else
      t->SetLocalPosition({cellWidth * float(y), -cellHeight * float(x), p.z});
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
}

}  // namespace eng
