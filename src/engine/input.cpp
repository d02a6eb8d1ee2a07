/*
 * Turns touches and keys into calls on the running scene's layers. touchDown records a finger,
 * touchMove fills the way to the new point with closely spaced moves, and touchUp and
 * cancelTouches drop the record before they report the end. All of it goes through dispatch, which
 * lists the listeners, calls them and lets the director settle. Fingers are recorded even while
 * dispatch delivers nothing.
 */
#include "engine/input.h"

#include "engine/engine.h"

#include <cmath>
#include <utility>

namespace engine {

void Input::touchDown(Finger finger, Vec2 point) {
    touches[finger] = {point};
    deliver(&Layer::onTouchesBegan, point);
}

void Input::touchMove(Finger finger, Vec2 point) {
    const auto touch = touches.find(finger);
    if (touch == touches.end()) {
        return;
    }
    const Touch last = std::exchange(touch->second, {point, true});
    if (!last.hasMoved) {
        // The loop below starts one step beyond the last point, so the touch-down point itself is
        // delivered here, once.
        deliver(&Layer::onTouchesMoved, last.point);
    }
    constexpr float mostSteps = 2000; // several screens' worth; bounds the work for a wild point
    const Vec2 way = point - last.point;
    // From (0, 0) to (10, 0) this is ceil(10 / 4) = 3 steps, at x = 3.33, 6.67 and 10. Without
    // distance there are no steps, and the division by steps is never reached.
    const int steps = static_cast<int>(std::min(mostSteps, std::ceil(std::hypot(way.x, way.y) / stride)));
    for (int left = steps - 1; left >= 0; --left) {
        deliver(&Layer::onTouchesMoved, point - way * (static_cast<float>(left) / static_cast<float>(steps)));
    }
}

void Input::touchUp(Finger finger, Vec2 point) {
    const auto touch = touches.find(finger);
    if (touch == touches.end()) {
        return;
    }
    if (touch->second.point != point) {
        touchMove(finger, point);
    }
    touches.erase(touch);
    deliver(&Layer::onTouchesEnded, point);
}

void Input::cancelTouches() {
    // Emptied first, so the loop walks a map that no handler can change.
    for (const auto& [finger, touch] : std::exchange(touches, {})) {
        deliver(&Layer::onTouchesEnded, touch.point);
    }
}

void Input::releaseKey(Key key) const {
    dispatch(&Layer::takesKeys, [key](Layer& layer) { layer.onKeyReleased(key); });
}

void Input::deliver(void (Layer::*handler)(Vec2), Vec2 point) const {
    dispatch(&Layer::takesTouches, [=](Layer& layer) { (layer.*handler)(layer.toLocal(point)); });
}

void Input::dispatch(bool Layer::*listens, const std::function<void(Layer&)>& handle) const {
    Scene* scene = director().runningScene();
    if (!enabled || scene == nullptr || !Engine::current().isAnimating()) {
        return;
    }
    // Listed beforehand, so that a layer added by this event does not receive it.
    std::vector<Layer*> listeners;
    scene->forEach([&](Node& node) {
        if (Layer* layer = node.asLayer(); layer != nullptr && layer->*listens) {
            // Inserting at the front reverses the draw order.
            listeners.insert(listeners.begin(), layer);
        }
    });
    for (Layer* layer : listeners) {
        // Asked just before each call, because an earlier layer's handler may have removed this
        // one.
        if (!layer->isLeaving()) {
            handle(*layer);
        }
    }
    director().settle();
}

} // namespace engine
