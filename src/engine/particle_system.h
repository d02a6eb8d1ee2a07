#pragma once

#include "engine/node.h"

namespace engine {

/// Throws particles out from its position for a while; they then live out their lives.
class ParticleSystem final : public Node {
public:
    ParticleSystem(std::string_view file, Seconds duration);

private:
    /// A particle's whole flight follows from these, so nothing is simulated from frame to frame.
    struct Flight {
        float birth;
        float life;
        Vec2 velocity;
        float scale;
        float spin;
        Color color;
    };

    void draw(Drawable self, std::vector<Drawable>& out) const override;

    ParticleDescription description;
    Size imageSize;
    std::vector<Flight> flights;
    float age = 0;
};

} // namespace engine
