/*
 * Puts together the small movements that buttons and icons share.
 */
#include "app/animations.h"

#include "engine/engine.h"

namespace app {

using namespace engine::actions;
using engine::Action;

Action buttonWobble() { return forever({delay(0.7), rotateTo(0.5, 6), rotateTo(0.5, -6), rotateTo(0.5, 0)}); }

// The pause is drawn once, when the action is built, so an icon waits equally long in each round.
Action iconWobble() { return forever({randomPause(), rotateBy(0.2, -5), rotateBy(0.2, 5), delay(0.2)}); }

Action pressPulse(engine::Seconds each, float down, float up) {
    return sequence({scaleTo(each, down), scaleTo(each, up)});
}

Action randomPause() { return delay(engine::random().integer(1, 2)); }

} // namespace app
