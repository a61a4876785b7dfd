/*
 * Builds a lookup from template name to template, then makes board objects from it on request.
 * Init has to run before the first GetItem, because until then the lookup is empty and a key gives
 * null; the overloads with a position and a rotation build on the plain one and pass its null on.
 */
#include "game/board/ContentAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace game {

eng::Ref<ContentAssistant> ContentAssistant::main;

void ContentAssistant::OnDestroy() {
  if (main == this) main.Reset();
}

std::string ContentAssistant::NameOf(const eng::TemplateAsset& t) {
  // A path "a/b/Stone" is kept as "Stone"; a path without a slash is its own name.
  size_t slash = t.path.rfind('/');
  return slash == std::string::npos ? t.path : t.path.substr(slash + 1);
}

void ContentAssistant::Init() {
  content.clear();
  for (const ContentAssistantItem& c : cItems) {
    if (!c.item) continue;
    std::string name = NameOf(*c.item);
    // emplace keeps the entry already there, so the order of cItems decides which template wins.
    if (!content.emplace(name, c.item).second)
      eng::LogError("ContentAssistant: two templates are named '{}'; the second ({}) is left out", name,
                    c.item->path);
  }
  eng::GameObject* s = world().CreateObject("Stack", &transform());
  stack = &s->transform();
}

eng::GameObject* ContentAssistant::GetItem(const std::string& key) {
  auto it = content.find(key);
  if (it == content.end()) return nullptr;
  eng::GameObject* go = world().resources().Instantiate(it->second);
  if (!go) return nullptr;
  zObj = go;
  world().SendMessage(*go, "SetPropsKey", key, false);
  return go;
}

eng::GameObject* ContentAssistant::GetItem(const std::string& key, eng::Vector3 position) {
  eng::GameObject* go = GetItem(key);
  if (go) go->transform().SetPosition(position);
  return go;
}

eng::GameObject* ContentAssistant::GetItem(const std::string& key, eng::Vector3 position, eng::Quaternion rotation) {
  eng::GameObject* go = GetItem(key, position);
  if (go) go->transform().SetRotation(rotation);
  return go;
}

}  // namespace game
