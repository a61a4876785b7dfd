#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <set>
#include <string>

namespace eng {

// Sprites by atlas and name, read from assets/<atlas>/<name>.svg or .png. A name with no
// source gets a marked placeholder (magenta and black) and one warning.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::string root);

  TextureHandle Get(const std::string& atlas, const std::string& name);
  bool Has(const std::string& atlas, const std::string& name);
  // A texture made in code (a generated shape), found like a file.
  void Register(const std::string& atlas, const std::string& name, TextureHandle texture);
  // A 1x1 white texture for flat shapes.
  TextureHandle White();
  TextureHandle Placeholder();
  void Clear();

 private:
  std::string Find(const std::string& atlas, const std::string& name) const;

  std::string root_;
  std::map<std::string, TextureHandle> cache_;
  std::set<std::string> reported_;
  TextureHandle white_, placeholder_;
};

}  // namespace eng
