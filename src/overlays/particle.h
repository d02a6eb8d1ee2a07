#pragma once

#include "app/design_layer.h"

namespace overlays {

/// The layer on which a puzzle's bursts play.
class Particle final : public app::DesignLayer, public app::Factory<Particle> {
public:
    [[nodiscard]] bool init() override;

    /// A request for a kind of burst that is still waiting adds none; it only moves the point.
    void showParticle(const engine::Vec2& point, bool levelComplete, engine::Seconds delay);

private:
    void levelCompleteParticle() { play("DUSuccess.plist"); }
    void eventCompleteParticle() { play("fruit.plist"); }
    void play(std::string_view file);

    engine::Vec2 burstPoint;
};

} // namespace overlays
