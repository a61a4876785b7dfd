/*
 * Connects a particle simulation to a game object and draws it. The public settings in main are
 * copied into the simulation on enabling, on Play and before every step, so changes made while it
 * runs take effect at the next Simulate. Draw only reads the particles and puts them all into one
 * item.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"

#include <cmath>

namespace eng {
namespace {

// Builds the soft round dot on first use and registers it with the sprites, so later calls find it
// there instead of making another texture.
TextureHandle Dot(RenderSystem& sys) {
  if (sys.sprites().Has("", "[particle-dot]")) return sys.sprites().Get("", "[particle-dot]");
  constexpr int n = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_LockSurface(s);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
      // Opacity falls in a straight line from the centre to the circle's edge: halfway out it is
      // 0.5. The corners lie beyond the edge and would go negative without the clamp.
      float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // The pitch is in bytes, so it is divided by 4 to step through 32-bit pixels.
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, Uint8(a * 255));
    }
  SDL_UnlockSurface(s);
  TextureHandle t = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  sys.sprites().Register("", "[particle-dot]", t);
  return t;
}

}  // namespace

void ParticleSystem::Awake() {
  // Effects draw from the cosmetic stream so they never shift gameplay rolls.
  sim_.Reseed(world().cosmeticRandom().NextU32());
}

void ParticleSystem::OnEnable() {
  sim_.settings = main;
  if (playOnAwake) sim_.Play();
}

void ParticleSystem::Play() {
  sim_.settings = main;
  sim_.Play();
}

void ParticleSystem::Stop() { sim_.Stop(); }

void ParticleSystem::Simulate(float dt) {
  sim_.settings = main;
  sim_.Step(dt, transform().position());
}

void ParticleSystem::Draw(const DrawContext& ctx) {
  if (sim_.Particles().empty()) return;
  TextureHandle tex = sprite.empty() ? Dot(ctx.system) : ctx.system.sprites().Get(atlas, sprite);
  // The whole system sorts as one item at the object's position; its particles are not sorted
  // against each other.
  DrawItem item = NewItem(ctx, transform().position());
  item.texture = tex;
  // The camera's own right and up axes in world space, so each quad faces the camera however it is
  // turned.
  Vec3 right = ctx.view.rotation * Vec3{1, 0, 0}, up = ctx.view.rotation * Vec3{0, 1, 0};
  for (const Particle& p : sim_.Particles()) {
    Vec3 c = main.worldSpace ? p.position : transform().TransformPoint(p.position);
    float h = p.size * 0.5f;
    Quad q{ctx.ToPixels(c - right * h - up * h), ctx.ToPixels(c + right * h - up * h),
           ctx.ToPixels(c + right * h + up * h), ctx.ToPixels(c - right * h + up * h)};
    AppendQuad(item, q, {p.color, p.color});
  }
  ctx.Submit(std::move(item));
}

}  // namespace eng
