#pragma once

#include "engine/application.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/store.h"

namespace engine {

/// What the application asks of the view that the platform opens for it.
struct View {
    std::string title;
    Size designSize; ///< stretched over the whole view, in each direction on its own
    Seconds frameInterval = 0;
    ContextAttributes context;
};

/// Everything that a running game has one of. A platform makes it and drives it; the game reaches its
/// members through the functions below.
class Engine : Pinned {
public:
    Engine(Assets& assetFiles, Audio& speaker, Store& settings, std::uint32_t seed);

    [[nodiscard]] static Engine& current();

    // For the platform.

    /// Launches the installed application, and says whether there is now a scene to show.
    [[nodiscard]] bool launch();
    /// Runs one frame. A stall counts as a single frame, so that it does not run a child's clock down.
    void advance(Seconds elapsed);
    void enterBackground();
    void enterForeground();
    [[nodiscard]] bool isAnimating() const { return animating; }
    [[nodiscard]] bool hasQuit() const { return quitting; }

    // For the game.

    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    void quit() { quitting = true; }

private:
    /// Comes first, so that the engine is still current while its nodes are destroyed.
    struct Registration : Pinned {
        explicit Registration(Engine& engine);
        ~Registration() override;
    } registration{*this};

    bool animating = true;
    bool inBackground = false;
    bool quitting = false;

public:
    Assets& assets;
    Audio& audio;
    Store& store;
    View view;
    Random random;
    Scheduler scheduler;
    Input input;
    Director director;
};

[[nodiscard]] inline Assets& assets() { return Engine::current().assets; }
[[nodiscard]] inline Audio& audio() { return Engine::current().audio; }
[[nodiscard]] inline Store& store() { return Engine::current().store; }
[[nodiscard]] inline View& view() { return Engine::current().view; }
[[nodiscard]] inline Random& random() { return Engine::current().random; }
[[nodiscard]] inline Scheduler& scheduler() { return Engine::current().scheduler; }
[[nodiscard]] inline Input& input() { return Engine::current().input; }
[[nodiscard]] inline Director& director() { return Engine::current().director; }

} // namespace engine
