#pragma once

#include "engine/layer.h"

#include <memory>
#include <vector>

namespace engine {

/// Makes a scene, or null when it cannot be built.
using SceneFactory = std::unique_ptr<Scene> (*)();

/// Runs one scene at a time, and fades through black from one to the next.
class Director {
public:
    static constexpr Seconds fadeDuration = 0.5;

    /// Builds the scene at once and fades to it; the very first scene comes without a fade. Returns false, and
    /// the running scene stays, when the factory fails. The first change wins: during a fade nothing is built.
    bool changeScene(SceneFactory factory);

    /// The leaving scene, until a fade has ended.
    [[nodiscard]] Scene* runningScene() const { return running.get(); }
    [[nodiscard]] bool isFading() const { return incoming != nullptr; }
    [[nodiscard]] Frame frame() const;

    /// Keeps a removed node alive until `settle`, since one of its callbacks may still be running.
    void discard(std::unique_ptr<Node> node) { discarded.push_back(std::move(node)); }

    /// For when no game code is running: ends a fade that is over, and destroys what has been removed.
    void settle();

private:
    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> incoming;
    Seconds fadeStart = 0;
    std::vector<std::unique_ptr<Node>> discarded;
};

} // namespace engine
