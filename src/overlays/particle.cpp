/*
 * Plays particle bursts after a delay. showParticle notes the point and schedules one of two
 * bursts by name; when its time comes, play adds a particle system at the point noted by then.
 */
#include "overlays/particle.h"

#include "engine/particle_system.h"

namespace overlays {

bool Particle::init() {
    TouchOn();
    return true;
}

void Particle::showParticle(const engine::Vec2& point, bool levelComplete, engine::Seconds delay) {
    // Both kinds share this point, so a new request also moves a waiting burst of the other kind.
    burstPoint = point;
    if (levelComplete) {
        scheduleOnce("levelCompleteParticle", delay, [this] { levelCompleteParticle(); });
    } else {
        scheduleOnce("eventCompleteParticle", delay, [this] { eventCompleteParticle(); });
    }
}

void Particle::play(std::string_view file) {
    constexpr engine::Seconds emitsFor = 0.5;
    addChild(std::make_unique<engine::ParticleSystem>(file, emitsFor))->position = burstPoint;
}

} // namespace overlays
