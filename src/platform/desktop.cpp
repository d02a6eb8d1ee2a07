/*
 * Starts the program on a desktop and keeps it going. It brings up SDL's video, builds the assets,
 * audio, settings and engine, opens a canvas, shows a first picture and then enters the loop.
 * While something is animating, each turn of the loop hands over the waiting events, advances the
 * engine by the time that has passed and paints its frame; otherwise the loop sleeps until an
 * event comes. Locals are destroyed in reverse order, so SDL itself shuts down last.
 */
#include "platform/desktop.h"

#include "engine/log.h"
#include "platform/canvas.h"
#include "platform/desktop_host.h"
#include "platform/events.h"
#include "platform/mixer_audio.h"
#include "platform/settings_file.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<engine::Seconds>;

class Video : engine::Pinned {
public:
    Video() {
        // Left to itself, SDL would settle for a driver that shows nothing.
        const bool hasWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the drivers in the order listed, so X11 is preferred even in a Wayland
        // session; kmsdrm can draw where no display server runs.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        started = SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    ~Video() override { SDL_Quit(); }

    bool started = false;
};

class Loop {
public:
    Loop(engine::Engine& running, Canvas& opened, AssetFiles& assets)
        : engine(running), canvas(opened), painter(assets) {}

    void draw() { canvas.show(painter.paint(engine.director.frame(), engine.view.designSize, canvas.pixelSize())); }

    void run() {
        const auto interval = std::chrono::duration_cast<Clock::duration>(Duration(engine.view.frameInterval));
        Clock::time_point last = Clock::now();
        Clock::time_point next = last;
        while (!engine.hasQuit()) {
            SDL_Event event;
            if (!engine.isAnimating()) {
                if (SDL_WaitEvent(&event) != 0) {
                    handle(event);
                }
                // Time spent waiting must not count, or the next animated frame would leap ahead
                // by all of it.
                last = Clock::now();
                continue;
            }
            while (SDL_PollEvent(&event) != 0) {
                handle(event);
            }
            const Clock::time_point now = Clock::now();
            engine.advance(Duration(now - std::exchange(last, now)).count());
            draw();
            // Counting from the last target rather than from now keeps small oversleeps from
            // adding up. With an interval of 16 ms and a target of 100, a frame at 105 aims for
            // 116, but one at 130 aims for 130: lost time is dropped instead of being made up in a
            // burst.
            next = std::max(next + interval, now);
            std::this_thread::sleep_until(next);
        }
    }

private:
    void handle(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT) {
            canvas.invalidate();
        }
        SDL_Point size;
        // Mouse positions come in window coordinates, which can differ from pixels on a dense
        // display, so pixelSize() would not do here.
        SDL_GetWindowSize(&canvas.window(), &size.x, &size.y);
        deliverEvent(event, size, engine);
    }

    engine::Engine& engine;
    Canvas& canvas;
    Painter painter;
};

int fail(const char* what) {
    engine::error(engine::format("%s (%s)", what, SDL_GetError()));
    return EXIT_FAILURE;
}

} // namespace

int runOnDesktop() {
    const Video video;
    if (!video.started) {
        return fail("there is no display to open a window on");
    }
    AssetFiles assets(AssetFiles::besideProgram());
    MixerAudio audio(assets);
    engine::Store store = openSettings(defaultSettingsPath());
    const DesktopHost host(store);
    engine::Engine engine(assets, audio, store, std::random_device()());
    if (!engine.launch()) {
        return EXIT_FAILURE;
    }
    const std::unique_ptr<Canvas> canvas = openCanvas(engine.view);
    if (!canvas) {
        return fail("cannot open a window");
    }

    Loop loop(engine, *canvas, assets);
    loop.draw(); // a sound device can be slow to open, so the first picture comes before it
    engine::log("first picture shown");
    audio.open();
    loop.run();
    return EXIT_SUCCESS;
}

} // namespace platform
