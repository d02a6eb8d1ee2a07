/*
 * Holds the parts of a running game together and lets a platform drive them. Launching asks the
 * installed application for its context and then lets it put up a scene; from then on `advance`
 * moves the scheduler and settles the director. The application must be installed before launch,
 * and only one engine may exist at a time.
 */
#include "engine/engine.h"

#include <cassert>

namespace engine {
namespace {

constexpr Seconds longestFrame = 0.25;

Engine* currentEngine = nullptr;

} // namespace

Engine::Registration::Registration(Engine& engine) {
    assert(currentEngine == nullptr);
    currentEngine = &engine;
}

Engine::Registration::~Registration() { currentEngine = nullptr; }

Engine::Engine(Assets& assetFiles, Audio& speaker, Store& settings, std::uint32_t seed)
    : assets(assetFiles), audio(speaker), store(settings), random(seed) {}

Engine& Engine::current() { return *currentEngine; }

bool Engine::launch() {
    Application& application = *Application::current();
    view.context = application.contextAttributes();
    return application.onLaunch() && director.runningScene() != nullptr;
}

void Engine::advance(Seconds elapsed) {
    if (animating) {
        // A stall of 3 seconds moves the game by one frame interval, while 0.25 or less counts in
        // full.
        scheduler.advance(elapsed > longestFrame ? view.frameInterval : elapsed);
        // Comes after the scheduler has returned, so that nodes removed by its callbacks are not
        // destroyed under them.
        director.settle();
    }
}

void Engine::enterBackground() {
    // A repeated notice is ignored, so the application sees background and foreground strictly by
    // turns.
    if (!inBackground) {
        inBackground = true;
        input.cancelTouches();
        Application::current()->onBackground();
    }
}

void Engine::enterForeground() {
    if (inBackground) {
        inBackground = false;
        Application::current()->onForeground();
    }
}

} // namespace engine
