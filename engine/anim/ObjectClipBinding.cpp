/*
 * Collects a sample's values per child path and writes them to transforms, colours and active
 * flags in one go. BeginSample empties the list, SetClipValue fills one entry per path, and
 * EndSample applies the entries; custom values skip the list and reach their receiver at once.
 * Clip events become messages to the root object.
 */
#include "engine/anim/ObjectClipBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ColorTarget.h"

namespace eng {
namespace {

ColorTarget* FindColor(GameObject& o) {
  for (auto& c : o.components())
    if (auto* t = ComponentCast<ColorTarget>(c.get())) return t;
  return nullptr;
}

}  // namespace

void ObjectClipBinding::BeginSample() { pending_.clear(); }

// Finds or creates the entry for a path. The result is valid only until the next entry is added,
// as the vector may move.
ObjectClipBinding::Pending* ObjectClipBinding::Slot(const std::string& path) {
  for (auto& p : pending_)
    if (p.path == &path || *p.path == path) return &p;
  if (!root_) return nullptr;
  Transform* t = path.empty() ? &root_->transform() : root_->transform().Find(path);
  if (!t) return nullptr;  // a clip may name children this copy lacks
  Pending p;
  p.path = &path;
  p.transform = t;
  // Starting from the current pose lets a curve on one axis leave the others unchanged.
  p.position = t->localPosition();
  p.scale = t->localScale();  // the angles are read only when a curve turns it: they cost trigonometry
  pending_.push_back(p);
  return &pending_.back();
}

void ObjectClipBinding::SetClipValue(const std::string& path, ClipProperty property, const std::string& custom,
                                     float v) {
  Pending* p = Slot(path);
  if (!p) return;
  auto color = [&]() -> Color& {
    if (!p->hasColor) {
      ColorTarget* t = FindColor(p->transform->gameObject());
      p->color = t ? t->GetColor() : Color::White();
      p->hasColor = true;
    }
    return p->color;
  };
  auto euler = [&]() -> Vector3& {
    if (!p->moveRot) {
      p->euler = p->transform->localEulerAngles();
      p->moveRot = true;
    }
    return p->euler;
  };
  switch (property) {
    case ClipProperty::PositionX: p->position.x = v; p->movePos = true; break;
    case ClipProperty::PositionY: p->position.y = v; p->movePos = true; break;
    case ClipProperty::PositionZ: p->position.z = v; p->movePos = true; break;
    case ClipProperty::RotationX: euler().x = v; break;
    case ClipProperty::RotationY: euler().y = v; break;
    case ClipProperty::RotationZ: euler().z = v; break;
    case ClipProperty::ScaleX: p->scale.x = v; p->moveScale = true; break;
    case ClipProperty::ScaleY: p->scale.y = v; p->moveScale = true; break;
    case ClipProperty::ScaleZ: p->scale.z = v; p->moveScale = true; break;
    case ClipProperty::ColorR: color().r = v; break;
    case ClipProperty::ColorG: color().g = v; break;
    case ClipProperty::ColorB: color().b = v; break;
    case ClipProperty::Alpha: color().a = v; break;
    // Blended flags are cut at one half: on at weight 0.4 against off at 0.6 gives 0.4, so the
    // object is hidden.
    case ClipProperty::Active: p->active = v >= 0.5f ? 1 : 0; break;
    case ClipProperty::Custom:
      // The first receiver that claims the name ends the search.
      for (auto& c : p->transform->gameObject().components())
        if (auto* r = ComponentCast<ClipValueReceiver>(c.get()))
          if (r->SetClipValue(custom, v)) break;
      break;
  }
}

void ObjectClipBinding::EndSample() {
  for (auto& p : pending_) {
    Transform& t = *p.transform;
    if (p.movePos) t.SetLocalPosition(p.position);
    if (p.moveRot) t.SetLocalEulerAngles(p.euler);
    if (p.moveScale) t.SetLocalScale(p.scale);
    if (p.hasColor)
      if (ColorTarget* c = FindColor(t.gameObject())) c->SetColor(p.color);
  }
  // Activation last: showing or hiding runs hooks that may touch the pose.
  for (auto& p : pending_)
    if (p.active >= 0 && p.transform->gameObject().activeSelf() != (p.active == 1))
      p.transform->gameObject().SetActive(p.active == 1);
  pending_.clear();
}

void ObjectClipBinding::OnClipEvent(const ClipEvent& e) {
  // An earlier event of the same frame may have destroyed the object.
  if (!root_ || root_->IsDestroyed() || e.function.empty()) return;
  // The first argument set wins, in the order string, int, float. Zero counts as not set, so int 0
  // with float 2.5 sends 2.5, and with nothing set the argument is empty.
  std::any arg;
  if (!e.stringArg.empty()) arg = e.stringArg;
  else if (e.intArg != 0) arg = e.intArg;
  else if (e.floatArg != 0) arg = e.floatArg;
  root_->world().SendMessage(*root_, e.function, arg, true);
}

}  // namespace eng
