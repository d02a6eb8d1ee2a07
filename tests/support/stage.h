/*
 * Lets tests drive a real engine with made-up images and silent sound, and watch what reaches a
 * layer. A test puts nodes into the running scene with add, moves time with wait, and can read
 * from a Listener what input came through.
 */
#pragma once

#include "engine/engine.h"
#include "support/checks.h"

namespace support {

/// A layer that writes down its input.
struct Listener : engine::Layer {
    Listener() { takesTouches = takesKeys = true; }

    void onTouchesBegan(engine::Vec2 point) override {
        // Stored before the hook runs, so that onDown already finds this point at the back of
        // downs.
        downs.push_back(point);
        onDown();
    }
    void onTouchesMoved(engine::Vec2 point) override { moves.push_back(point); }
    void onTouchesEnded(engine::Vec2 point) override { ups.push_back(point); }
    void onKeyReleased(engine::Key /*key*/) override { ++keys; }

    // Starts as an empty function, since calling a std::function that holds nothing throws.
    std::function<void()> onDown = [] {};
    std::vector<engine::Vec2> downs, moves, ups;
    int keys = 0;
};

/// The engine without the game: an empty scene, images of 100 by 50, and no sound.
class Stage : public Test {
protected:
    Stage() {
        game.view = {"", {1024, 768}, 1.0 / 60, {}};
        game.director.changeScene(emptyScene);
        game.input.enable();
    }

    static std::unique_ptr<engine::Scene> emptyScene() { return std::make_unique<engine::Scene>("empty"); }

    template <class T, class... Arguments> T* add(Arguments... arguments) {
        return game.director.runningScene()->addChild(std::make_unique<T>(arguments...));
    }

    void wait(engine::Seconds duration, int framesPerSecond = 60) {
        // Rounds to whole frames once, and carries nothing over to the next call: at 60 frames a
        // second, 0.01 is 0.6 of a frame and gives one, while 0.005 gives none.
        for (long frames = std::lround(duration * framesPerSecond); frames > 0; --frames) {
            game.advance(1.0 / framesPerSecond);
        }
    }

    struct : engine::Assets {
        engine::Size imageSize(std::string_view) override { return {100, 50}; }
        float textWidth(std::string_view, float, std::string_view) override { return 100; }
        engine::ParticleDescription particles(std::string_view) override { return {}; }
    } assets;

    struct : engine::Audio {
        void playEffect(std::string_view) override {}
        void loopEffect(std::string_view) override {}
        void stopLoop(std::string_view) override {}
        void stopAllEffects() override {}
        void pauseAllEffects() override {}
        void resumeAllEffects() override {}
        void pauseMusic() override {}
        void resumeMusic() override {}
    } audio;

    Log log;
    engine::Store store;
    // Must stay below assets, audio and store: members are built in the order declared, and this
    // one is built from those.
    engine::Engine game{assets, audio, store, 1};
};

} // namespace support
