#pragma once

#include "engine/layer.h"

#include <cstdint>
#include <map>

namespace engine {

/// Hands touches and keys to the running scene's layers, the topmost first. Points are in design space.
class Input {
public:
    using Finger = std::int64_t;

    /// The longest step between two delivered moves.
    static constexpr float stride = 4;

    /// Dispatch is off until this is called. Even then nothing is delivered during a fade or in the background.
    void enable() { enabled = true; }

    void touchDown(Finger finger, Vec2 point);
    /// Delivers the whole way there, from the touch-down point on, so that a quick stroke jumps nothing.
    void touchMove(Finger finger, Vec2 point);
    void touchUp(Finger finger, Vec2 point);
    /// Ends every touch where it is.
    void cancelTouches();

    void releaseKey(Key key) const;

private:
    struct Touch {
        Vec2 point;
        bool hasMoved = false;
    };

    void deliver(void (Layer::*handler)(Vec2), Vec2 point) const;
    void dispatch(bool Layer::*listens, const std::function<void(Layer&)>& handle) const;

    bool enabled = false;
    std::map<Finger, Touch> touches;
};

} // namespace engine
