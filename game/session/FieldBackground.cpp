/*
 * Resizes the background's sprite box from the screen size and the texture's proportions, on
 * enable and on each screen resize. Awake finds the sprite and subscribes; OnDestroy must
 * unsubscribe, as the callback holds a bare this.
 */
#include "game/session/FieldBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/UIAssistant.h"

namespace game {

void FieldBackground::Awake() {
  image = GetComponent<eng::UISprite>();
  UIAssistant::onScreenResize.Add(this, [this] { LoadBackground(); });
}

void FieldBackground::OnDestroy() { UIAssistant::onScreenResize.Remove(this); }

eng::Vector2 FieldBackground::BoxFor(eng::Vector2 screen, eng::Vector2 picture) {
  if (screen.y <= 0 || picture.y <= 0) return screen;
  // A 1080 x 1920 screen with a square picture gives 0.5625 < 1, so the box becomes 2280 x 1920.
  bool narrower = screen.x / screen.y < picture.x / picture.y;
  if (narrower) return {screen.x + 2 * kOverreach, screen.y};
  return {screen.x, screen.y + 2 * kOverreach};
}

void FieldBackground::LoadBackground() {
  if (!image) return;
  eng::TextureHandle tex = world().systems().render().sprites().Get(image->atlas, image->spriteName);
  // Without a loaded texture the box keeps its former size.
  if (!tex || tex->Height() == 0) return;
  eng::Vector2 box = BoxFor({float(eng::Screen::width), float(eng::Screen::height)},
                            {float(tex->Width()), float(tex->Height())});
  image->SetDimensions(int(box.x), int(box.y));
}

}  // namespace game
