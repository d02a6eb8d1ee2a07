/*
 * Builds SDL events by hand, passes them to deliverEvent and checks what the Listener in the stage
 * has recorded. All events use a window of 2000 by 400, so that a mix-up of the axes or of the
 * scale would show.
 */
#include "platform/events.h"
#include "support/stage.h"

namespace {

using namespace support;

struct Events : Stage {
    void mouse(Uint32 type, Uint32 which, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        // The pixel (500, 100) is a quarter of the way across and down, the same point as the
        // finger's 0.25, so both must arrive at (256, 576).
        event.button = {type, 0, 0, which, button, 0, 1, 0, 500, 100};
        platform::deliverEvent(event, {2000, 400}, game);
    }
    void finger(Uint32 type, SDL_TouchID device) {
        SDL_Event event{};
        event.tfinger = {type, 0, device, 7, 0.25F, 0.25F, 0, 0, 1, 0};
        platform::deliverEvent(event, {2000, 400}, game);
    }
    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.sym = code;
        platform::deliverEvent(event, {2000, 400}, game);
    }

    Listener* layer = add<Listener>();
};

// SDL can send a touch again as a mouse event, and the reverse, marked by these special ids. Each
// pair must count once.
TEST_F(Events, AMirroredFingerOrMouseIsOneTouchAtItsDesignPoint) {
    finger(SDL_FINGERDOWN, 1);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 1);
    mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);

    mouse(SDL_MOUSEBUTTONDOWN, 0);
    finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID);
    // The right button goes down while the left is held and must not start another touch.
    mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, 0);
    finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID);

    EXPECT_THAT(layer->downs, ElementsAre(IsAt(256, 576), IsAt(256, 576)));
    EXPECT_THAT(layer->ups, SizeIs(2));
}

TEST_F(Events, OnlyReleasingEscapeOrTheSystemsBackKeyIsTheBackKey) {
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_SPACE}) {
        key(SDL_KEYDOWN, code);
        key(SDL_KEYUP, code);
    }
    EXPECT_EQ(layer->keys, 2);
}

} // namespace
