/*
 * Turns the state of a running game into text that tests and tools can compare. The frame's
 * drawables become plain Shown records, and small json overloads, picked by type, build the output
 * from the values up. The whole is then put together from the screen's name, the globals, the
 * store, and the loops and events handed in by the caller.
 */
#include "headless/snapshot.h"

#include "app/game_state.h"
#include "engine/log.h"

#include <cmath>

namespace headless {
namespace {

// No name or key in the game holds a character that JSON would need escaped.
std::string json(const std::string& text) { return '"' + text + '"'; }
// Wrap a literal in std::string before passing it to json: a bare char pointer would convert to
// bool and come out as true.
std::string json(bool value) { return value ? "true" : "false"; }
std::string json(int value) { return std::to_string(value); }
std::string json(float value) {
    // Rounds to three decimals, which hides float noise: 0.1F is slightly more than 0.1 but prints
    // as 0.1. Adding 0.0 turns a negative zero into a plain one, so -0.0001 gives 0 and not -0.
    return engine::format("%.10g", std::round(static_cast<double>(value) * 1000) / 1000 + 0.0);
}

template <class T> std::string field(const std::string& name, const T& value) {
    return json(name) + ": " + json(value);
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        // The comma depends on text not being empty, so an empty first item would lose its
        // separator. The results of json and field are never empty.
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

std::string json(const Shown& node) {
    // The box is written as centre and size, not as corners: one from (0, 0) to (100, 50) becomes
    // [50, 25, 100, 50].
    const auto [x, y] = node.box.centre();
    const auto [width, height] = node.box.size();
    return engine::format(R"({%s, "box": [%s], "opacity": %d, "color": [%d, %d, %d], %s})",
                          field(node.isText ? "text" : "image", node.content).c_str(),
                          joined({json(x), json(y), json(width), json(height)}).c_str(), node.opacity, node.color.r,
                          node.color.g, node.color.b, field("rotation", node.rotation).c_str());
}

template <class T> std::string json(const std::vector<T>& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    for (const T& value : values) {
        items.push_back(json(value));
    }
    return '[' + joined(items) + ']';
}

} // namespace

std::vector<Shown> shownNodes(const engine::Engine& engine) {
    using Kind = engine::Drawable::Kind;
    std::vector<Shown> nodes;
    for (const engine::Drawable& each : engine.director.frame().shown) {
        // Particles are left out, and the rest keep the frame's order. The content is copied into
        // a string of the record's own.
        if (each.kind != Kind::particle) {
            nodes.push_back({each.kind == Kind::text, std::string(each.content), each.box(), each.opacity, each.color,
                             each.rotation});
        }
    }
    return nodes;
}

std::string toJson(const engine::Engine& engine, const std::vector<std::string>& loops,
                   const std::vector<std::string>& events) {
    // The same variables that resetGameState puts back; a new global belongs in both lists.
    const std::vector<std::string> globals{
        field("whichPack", app::whichPack),       field("whichCategory", app::whichCategory),
        field("whichLevel", app::whichLevel),     field("isOn", app::isOn),
        field("exitopen", app::exitopen),         field("SoundOnOff", app::SoundOnOff),
        field("isEndPopShow", app::isEndPopShow),
    };
    std::vector<std::string> store;
    for (const auto& entry : engine.store.all()) {
        // A stored value is a variant; visiting it picks the json overload for the type it holds.
        store.push_back(std::visit([&](auto value) { return field(entry.first, value); }, entry.second));
    }
    // Names and values go in as arguments, never as part of the format, so a percent sign in them
    // is harmless.
    return engine::format(R"({%s, "globals": {%s}, "store": {%s}, "loops": %s, "events": %s, "nodes": %s})",
                          field("screen", engine.director.runningScene()->name).c_str(), joined(globals).c_str(),
                          joined(store).c_str(), json(loops).c_str(), json(events).c_str(),
                          json(shownNodes(engine)).c_str());
}

} // namespace headless
