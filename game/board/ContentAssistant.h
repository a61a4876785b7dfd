#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// The registry of board templates (cells, chips, blockers, walls, effects) by name.
class ContentAssistant : public eng::Component {
 public:
  struct ContentAssistantItem {
    eng::TemplateRef item;
    std::string category;  // for the authoring side only
  };

  static eng::Ref<ContentAssistant> main;

  std::vector<ContentAssistantItem> cItems;
  std::map<std::string, eng::TemplateRef> content;
  eng::Ref<eng::GameObject> zObj;
  eng::Ref<eng::Transform> stack;

  // The name a template is kept under: the last part of its resource path.
  static std::string NameOf(const eng::TemplateAsset& t);

  // Fills the registry from cItems (a second template of one name is an authoring error,
  // logged and left out) and makes the "Stack" child.
  void Init();

  // A new copy of the template, or null for an unknown key.
  eng::GameObject* GetItem(const std::string& key);
  eng::GameObject* GetItem(const std::string& key, eng::Vector3 position);
  eng::GameObject* GetItem(const std::string& key, eng::Vector3 position, eng::Quaternion rotation);
  template <class T>
  T* GetItem(const std::string& key) {
    eng::GameObject* go = GetItem(key);
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* GetItem(const std::string& key, eng::Vector3 position) {
    eng::GameObject* go = GetItem(key, position);
    return go ? go->GetComponent<T>() : nullptr;
  }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override;
};

}  // namespace game
