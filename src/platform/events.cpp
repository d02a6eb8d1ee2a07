/*
 * Translates SDL's events into calls on the engine. Mouse and touch both become touches in design
 * coordinates, whose origin is at the bottom left, with the mouse posing as one more finger.
 * Window events move the engine between background and foreground, and a closing request makes it
 * quit.
 */
#include "platform/events.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr engine::Input::Finger mouse = -1;

void deliverWindowEvent(const SDL_WindowEvent& event, engine::Engine& engine) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        engine.enterBackground();
        break;
    // A window can come back in more than one way, and it is also shown once at the start, so
    // enterForeground() may be called without an enterBackground() before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        engine.enterForeground();
        break;
    default:
        break;
    }
}

} // namespace

void deliverEvent(const SDL_Event& event, SDL_Point windowSize, engine::Engine& engine) {
    // SDL measures y downwards and the engine upwards, hence 1 - y. In a design 600 high, a touch
    // a quarter of the way down lands at 0.75 * 600 = 450.
    const auto fromFraction = [design = engine.view.designSize](float x, float y) {
        return Vec2{x * design.width, (1 - y) * design.height};
    };
    const auto fromPixel = [&](int x, int y) {
        return fromFraction(static_cast<float>(x) / static_cast<float>(windowSize.x),
                            static_cast<float>(y) / static_cast<float>(windowSize.y));
    };
    // A system may mirror a finger as a mouse, or a mouse as a finger. Only the real one counts.
    const auto isRealClick = [&] {
        return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
    };
    // SDL gives finger positions as fractions of the window already, so they skip the division
    // that mouse pixels need.
    const auto finger = [&](void (engine::Input::*handle)(engine::Input::Finger, Vec2)) {
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
            (engine.input.*handle)(event.tfinger.fingerId, fromFraction(event.tfinger.x, event.tfinger.y));
        }
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (isRealClick()) {
            engine.input.touchDown(mouse, fromPixel(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion is passed on whether or not a button is held.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            engine.input.touchMove(mouse, fromPixel(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (isRealClick()) {
            engine.input.touchUp(mouse, fromPixel(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        finger(&engine::Input::touchDown);
        break;
    case SDL_FINGERMOTION:
        finger(&engine::Input::touchMove);
        break;
    case SDL_FINGERUP:
        finger(&engine::Input::touchUp);
        break;
    case SDL_KEYUP:
        // AC_BACK is the back button of Android; Escape plays the same part on a keyboard.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            engine.input.releaseKey(engine::Key::back);
        }
        break;
    case SDL_WINDOWEVENT:
        deliverWindowEvent(event.window, engine);
        break;
    case SDL_QUIT:
        engine.quit();
        break;
    default:
        break;
    }
}

} // namespace platform
