/*
 * Draws up every flight once, at construction, and from then on derives place, size and angle from
 * the age alone. A tween raises age from 0 to the full lifetime, draw passes over flights not yet
 * born or already spent, and a closing call frees the list.
 */
#include "engine/particle_system.h"

#include "engine/engine.h"

#include <cmath>
#include <numbers>

namespace engine {

ParticleSystem::ParticleSystem(std::string_view file, Seconds duration) : description(assets().particles(file)) {
    // The fraction is dropped: 25 a second for 0.5 s makes 12 particles, born 0.04 s apart.
    const auto count = static_cast<std::size_t>(description.perSecond * duration);
    // The colours are picked by remainder below, so an empty list must not get that far. The node
    // then stays and draws nothing.
    if (count == 0 || description.colors.empty()) {
        return;
    }
    imageSize = assets().imageSize(description.image);

    const auto within = [](ParticleDescription::Range range) { return random().real(range.low, range.high); };
    for (std::size_t i = 0; i < count; ++i) {
        const float heading = random().real(0, 2 * std::numbers::pi_v<float>);
        // scale turns a width in units into a factor: 16 units from an image 64 wide is 0.25.
        flights.push_back({
            .birth = static_cast<float>(i) / description.perSecond,
            .life = within(description.life),
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * within(description.speed),
            .scale = within(description.size) / imageSize.width,
            .spin = within(description.spin),
            .color = description.colors[i % description.colors.size()],
        });
    }

    // Births end before the duration is up and no life exceeds life.high, so by then every
    // particle is spent.
    const float lifetime = static_cast<float>(duration) + description.life.high;
    run(actions::sequence({
        actions::tween(lifetime, [this, lifetime](float progress) { age = progress * lifetime; }),
        actions::call([this] { flights = std::vector<Flight>(); }),
    }));
}

void ParticleSystem::draw(Drawable self, std::vector<Drawable>& out) const {
    const Transform toDesign = self.transform;
    self.kind = Drawable::Kind::particle;
    self.content = description.image;
    self.size = imageSize;
    for (const Flight& flight : flights) {
        const float t = age - flight.birth;
        if (t <= 0 || t >= flight.life) {
            continue;
        }
        // It pops up, slows as it flies, and shrinks away.
        const float spent = t / flight.life;
        // Full size is reached at 0.14 of the life and held until two thirds of it; at 0.9 the
        // factor is down to 0.3.
        const float grown = flight.scale * std::min({1.F, 0.3F + 5 * spent, 3 * (1 - spent)});
        // The slowing takes up to a third off the way. At speed 90 and life 2, one second in, that
        // is 90 * (1 - 0.5 / 3) = 75 units, with gravity's fall taken off separately.
        const Vec2 place = flight.velocity * (t * (1 - spent / 3)) - Vec2{0, description.gravity * t * t / 2};
        const Vec2 middle{imageSize.width / 2, imageSize.height / 2};
        self.transform = toDesign * placement(place, middle, {grown, grown}, flight.spin * t);
        self.color = flight.color;
        out.push_back(self);
    }
}

} // namespace engine
