/*
 * Collects the children to show, sorts them if asked, then walks them once and gives each a cell
 * by its place in the line and its line number.
 */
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
  // The stable sort keeps children that compare equal in their sibling order.
  if (sorting == Sorting::Alphabetic)
    std::stable_sort(kids.begin(), kids.end(),
                     [](Transform* a, Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
  else if (sorting == Sorting::Custom && onCustomSort)
    std::stable_sort(kids.begin(), kids.end(), [&](Transform* a, Transform* b) { return onCustomSort(*a, *b); });
  const int n = static_cast<int>(kids.size());
  const int perLine = maxPerLine > 0 ? std::min(maxPerLine, n) : n;
  // Rounds up: 7 children at 3 per line make 3 lines.
  const int lines = perLine > 0 ? (n + perLine - 1) / perLine : 0;
  int x = 0, y = 0;
  for (Transform* t : kids) {
    Vector3 p = t->localPosition();
    float along = float(x), across = float(y);
    if (centered) {
      // The last line may be short. With 7 children at 3 per line it holds 7 - 2 * 3 = 1, which is
      // then centred by itself.
      const int inLine = std::min(perLine, n - y * perLine);
      along -= float(inLine - 1) / 2;
      across -= float(lines - 1) / 2;
    }
    if (arrangement == Arrangement::Horizontal)
      t->SetLocalPosition({cellWidth * along, -cellHeight * across, p.z});
    else
      t->SetLocalPosition({cellWidth * across, -cellHeight * along, p.z});
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
}

}  // namespace eng
