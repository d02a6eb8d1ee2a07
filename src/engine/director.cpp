/*
 * Keeps the running scene and, during a fade, the incoming one, whose presence marks the fade. A
 * change builds the next scene at once, `frame` chooses between the two by the time passed since,
 * and `settle` completes the swap. Since `settle` also destroys removed nodes, it must not be
 * called from a node's callback.
 */
#include "engine/director.h"

#include "engine/engine.h"
#include "engine/log.h"

#include <cmath>

namespace engine {

bool Director::changeScene(SceneFactory factory) {
    if (isFading()) {
        return false;
    }
    std::unique_ptr<Scene> scene = factory();
    if (!scene) {
        error("the next screen could not be built");
        return false;
    }
    if (running) {
        running->beginLeaving();
        incoming = std::move(scene);
        fadeStart = scheduler().now();
    } else {
        running = std::move(scene);
    }
    return true;
}

Frame Director::frame() const {
    Frame frame;
    if (isFading()) {
        const Seconds progress = (scheduler().now() - fadeStart) / fadeDuration;
        // Rises to 1 halfway and falls again: 0.125 seconds into the fade, progress is 0.25 and
        // darkness 0.5.
        frame.darkness = static_cast<float>(std::max(1 - std::abs(2 * progress - 1), 0.0));
        // The scenes change places at full darkness, where the switch does not show.
        if (progress >= 0.5) {
            incoming->collect(frame.shown);
            return frame;
        }
        incoming->collect(frame.upcoming);
    }
    if (running) {
        running->collect(frame.shown);
        running->collectAhead(frame.upcoming);
    }
    return frame;
}

void Director::settle() {
    if (isFading() && reached(scheduler().now(), fadeStart + fadeDuration)) {
        // Destroys the leaving scene and leaves `incoming` null, which ends the fade.
        running = std::move(incoming);
    }
    discarded.clear();
}

} // namespace engine
