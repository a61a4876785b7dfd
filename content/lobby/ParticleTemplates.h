#pragma once

namespace eng {
class World;
}

namespace content {

// "Particle/Damage01": the battle's hit, a burst of hot sparks that fades in half a second.
void RegisterParticleTemplates(eng::World& world);

}  // namespace content
