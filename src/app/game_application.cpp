/*
 * Connects the game to the engine's lifecycle. The start hook installs the application, launch
 * then fills in the view and asks for the first scene, and the background and foreground calls
 * stop and restart animation and sound as a pair. The banner adjustment sets the layer from stored
 * settings alone, so repeating it does not squash the layer further.
 */
#include "app/game_application.h"

#include "app/design_layer.h"
#include "app/routes.h"
#include "app/settings.h"
#include "engine/log.h"

namespace app {
namespace {

constexpr int firstRunHints = 3;

void writeFirstRunDefaults() {
    if (engine::store().getInt(keys::firstRunDone) != 0) {
        return;
    }
    for (const char* key : keys::hintCounts) {
        // Only set here; the flush in the `saveSetting` below covers the hint counts together with
        // the flag.
        engine::store().set(key, firstRunHints);
    }
    saveSetting(keys::firstRunDone, 1);
}

} // namespace

void nativeStartHook() {
    engine::log("D/main: nativeStartHook"); // priority, tag and text, as a system log shows them
    engine::Application::install(std::make_unique<GameApplication>());
}

engine::ContextAttributes GameApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    engine::View& view = engine::view();
    view.title = "Larkspire";
    view.frameInterval = 1.0 / 60;
    writeFirstRunDefaults();
    view.designSize = designSize;
    // The scene is built inside this call, so the view's settings and the first-run defaults have
    // to be in place by now.
    engine::director().changeScene(routes::startScreen);
    // True even if no scene was built, since `Engine::launch` looks for a running scene itself.
    return true;
}

void GameApplication::onBackground() {
    engine::Engine::current().stopAnimation();
    engine::audio().pauseMusic();
    engine::audio().pauseAllEffects();
}

void GameApplication::onForeground() {
    engine::Engine::current().startAnimation();
    engine::audio().resumeMusic();
    engine::audio().resumeAllEffects();
}

void GameApplication::GetBannerHeight(engine::Layer* layer) {
    const float viewScaleY = engine::store().getFloat(keys::bannerScale);
    layer->anchor = {0.5F, engine::store().getBool(keys::bannerOnTop) ? 0.F : 1.F};
    layer->scale.y = viewScaleY;
    constexpr auto unnamed = "";
    engine::log(engine::format("Name -> %s Tag-> %i Scale->%f", unnamed, layer->tag, static_cast<double>(viewScaleY)));
}

} // namespace app
