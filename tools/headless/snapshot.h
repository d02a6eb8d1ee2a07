#pragma once

#include "engine/engine.h"

#include <string>
#include <vector>

namespace headless {

/// A sprite or a label that shows.
struct Shown {
    bool isText = false;
    std::string content; ///< the image's name, or the text
    engine::Rect box;
    int opacity = 0;
    engine::Color color;
    float rotation = 0;
};

/// In draw order.
[[nodiscard]] std::vector<Shown> shownNodes(const engine::Engine& engine);

/// The game's whole visible state as one line of JSON.
[[nodiscard]] std::string toJson(const engine::Engine& engine, const std::vector<std::string>& loops,
                                 const std::vector<std::string>& events);

} // namespace headless
