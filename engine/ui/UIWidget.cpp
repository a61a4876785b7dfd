/*
 * Holds the shared work of widgets and panels: finding the owning panel, multiplying alphas,
 * placing the rectangle, and preparing a draw item with its order and clip before DrawWidget fills
 * it in.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Colliders.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>

namespace eng {

float UIPanel::finalAlpha() const {
  float a = alpha;
  // Alphas multiply up the chain: a panel at 0.5 under another at 0.5 gives 0.25.
  for (UIPanel* p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha;
  return a;
}

UIPanel* UIPanel::parentPanel() const {
  // The search starts one object up, otherwise a panel could find itself and finalAlpha() would
  // not end.
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponentInParent<UIPanel>() : nullptr;
}

void UIWidget::Awake() {}

UIPanel* UIWidget::panel() const { return gameObject().GetComponentInParent<UIPanel>(); }

int UIWidget::panelDepth() const {
  UIPanel* p = panel();
  return p ? p->depth : 0;
}

float UIWidget::finalAlpha() const {
  UIPanel* p = panel();
  return color.a * (p ? p->finalAlpha() : 1.0f);
}

Rect UIWidget::localRect() const {
  // A 100 wide widget with pivot 0.5 starts at x = -50; with pivot 0 it starts at 0.
  return {-pivot.x * float(width), -pivot.y * float(height), float(width), float(height)};
}

void UIWidget::WorldCorners(Vector3 out[4]) const {
  Rect r = localRect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x + r.w, r.y, 0});
  out[2] = t.TransformPoint({r.x + r.w, r.y + r.h, 0});
  out[3] = t.TransformPoint({r.x, r.y + r.h, 0});
}

void UIWidget::ResizeCollider() {
  if (!autoResizeBoxCollider) return;
  if (BoxCollider* box = GetComponent<BoxCollider>()) {
    Rect r = localRect();
    box->center = {r.x + r.w * 0.5f, r.y + r.h * 0.5f, box->center.z};
    // Width and height follow the widget, but the depth is kept and raised to at least 1, so the
    // box is not flat.
    box->size = {r.w, r.h, std::max(box->size.z, 1.0f)};
  }
}

void UIWidget::Draw(const DrawContext& ctx) {
  if (finalAlpha() <= 0.001f) return;
  UIPanel* p = panel();
  DrawItem item = NewItem(ctx, transform().position());
  // Panels order everything under them; inside a panel, widget depth decides.
  int pd = std::clamp(p ? p->depth : 0, -20000, 20000), wd = std::clamp(depth, -49999, 49999);
  // Panel 2 with widget depth 5 gives 200005. The widget limit of 49999 keeps neighbouring panels
  // apart: panel 0 ends at 49999 and panel 1 begins at 50001. The panel limit keeps the sum near
  // 2,000,000,000, within a 32-bit int before sortingOrder is added.
  item.order = sortingOrder + pd * 100000 + wd;
  if (p && p->clipping && p->clipSize.x > 0 && p->clipSize.y > 0) {
    const Transform& pt = p->transform();
    Vector2 c = p->clipCenter + p->clipOffset;
    Vec2 a = ctx.ToPixels(pt.TransformPoint({c.x - p->clipSize.x * 0.5f, c.y - p->clipSize.y * 0.5f, 0}));
    Vec2 b = ctx.ToPixels(pt.TransformPoint({c.x + p->clipSize.x * 0.5f, c.y + p->clipSize.y * 0.5f, 0}));
    item.clip = true;
    // Conversion to pixels may swap which corner is lower, so the minimum and the absolute
    // difference are taken.
    item.clipRect = {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::fabs(b.x - a.x)),
                     int(std::fabs(b.y - a.y))};
  }
  DrawWidget(ctx, std::move(item));
}

}  // namespace eng
