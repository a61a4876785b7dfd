/*
 * Holds the helpers of Util that touch live scene objects: placing, copying, finding, layering and
 * sorting them, plus a random draw from a list. They change the objects passed in directly and
 * keep no state of their own. Both Instantiate versions reset the copy's local transform, so a
 * caller sets its position afterwards.
 */
#include "game/ui/Util.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <climits>

namespace game {

void Util::HideBody(eng::Transform& t) { t.SetLocalPosition(HIDDEN_POSITION); }
// Showing puts the body at local zero, not where it was before hiding, so a body used with this
// pair must have its resting place there.
void Util::ShowBody(eng::Transform& t) { t.SetLocalPosition(eng::Vector3::Zero()); }
void Util::HideBody2(eng::Transform& t) { t.gameObject().SetActive(false); }
void Util::ShowBody2(eng::Transform& t) { t.gameObject().SetActive(true); }
void Util::InitTransform(eng::Transform& t) { t.ResetLocal(); }

void Util::MakeChild(eng::Transform& child, eng::Transform& parent) {
  child.SetParent(&parent, false);
  child.ResetLocal();
}

eng::GameObject* Util::Instantiate(const eng::TemplateRef& tmpl, eng::Transform* parent) {
  // Without a parent the current world is used, and there may be none.
  eng::World* world = parent ? &parent->gameObject().world() : eng::World::Current();
  if (!tmpl || !world) {
    eng::LogError("Util: nothing to instantiate");
    return nullptr;
  }
  eng::GameObject* copy = world->Instantiate(tmpl, parent);
  if (copy) copy->transform().ResetLocal();
  return copy;
}

eng::GameObject* Util::Instantiate(const eng::GameObject& original, eng::Transform* parent) {
  eng::GameObject* copy = original.world().Instantiate(original, parent);
  if (copy) copy->transform().ResetLocal();
  return copy;
}

void Util::CopyTransformA(const eng::Transform& source, eng::Transform& target) {
  target.SetPosition(source.position());
  target.SetLocalRotation(source.localRotation());
  target.SetLocalScale(source.localScale());
}

void Util::TransfomZ(eng::Transform& t, float z) {
  eng::Vector3 p = t.position();
  t.SetPosition({p.x, p.y, z});
}

eng::Transform* Util::FindChild(const eng::Transform& parent, std::string_view path) { return parent.Find(path); }

eng::Transform* Util::FindTransformInChild(std::string_view name, const std::vector<eng::Transform*>& transforms) {
  // The first match in list order wins, and null entries are skipped.
  for (eng::Transform* t : transforms)
    if (t && t->gameObject().name() == name) return t;
  return nullptr;
}

void Util::ChangeLayer(eng::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (eng::Transform* child : object.transform().children()) ChangeLayer(child->gameObject(), layer);
}

void Util::SortAmongWidgets(eng::GameObject& model, const eng::UIPanel* panel, int depth) {
  const auto renderers = model.GetComponentsInChildren<eng::SpriteRenderer>(true);
  int lowest = INT_MAX;
  // The lowest order becomes the zero point, so the model's own numbering does not matter. With no
  // renderers, neither loop runs and INT_MAX is never used.
  for (const eng::SpriteRenderer* r : renderers) lowest = std::min(lowest, r->sortingOrder);
  // Panel depth 2 and widget depth 30 give 200030; sprites ordered 5 and 7 then become 200030 and
  // 200032. Without a panel, depth 0 is used.
  const int base = (panel ? panel->depth : 0) * kPanelOrderStep + depth;
  for (eng::SpriteRenderer* r : renderers) r->sortingOrder = base + (r->sortingOrder - lowest);
}

eng::Color Util::MakeColor(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

int Util::GetRndWithRev(std::vector<int>& list, eng::Random& random) {
  if (list.empty()) {
    eng::LogError("Util: a random pick from an empty list");
    return -1;
  }
  int i = random.Range(0, static_cast<int>(list.size()));
  // Read before the erase, which shifts later elements down: index 1 of {4, 7, 9} returns 7 and
  // leaves {4, 9} in order.
  int value = list[static_cast<size_t>(i)];
  list.erase(list.begin() + i);
  return value;
}

}  // namespace game
