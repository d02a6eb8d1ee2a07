/*
 * Gives the tests readable failure messages, a tolerant matcher for points, a log that is checked
 * by itself and a folder that removes itself. Log and TempFolder do their work in constructor and
 * destructor, so how long they live decides what is caught and when files vanish.
 */
#pragma once

#include "engine/geometry.h"
#include "engine/log.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace engine {

// GoogleTest finds PrintTo through the argument's namespace, so these must stay in engine.
inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(Color color, std::ostream* out) { *out << format("rgb(%d, %d, %d)", color.r, color.g, color.b); }

} // namespace engine

namespace support {

using namespace testing;

inline auto IsAt(float x, float y) {
    return AllOf(Field("x", &engine::Vec2::x, FloatNear(x, 0.01F)), Field("y", &engine::Vec2::y, FloatNear(y, 0.01F)));
}

/// Keeps the log. A warning or an error that the test has not taken fails it.
class Log {
public:
    Log()
        : previous(engine::setLogSink([this](engine::Severity severity, std::string_view line) {
              (severity == engine::Severity::debug ? lines : problems).emplace_back(line);
          })) {}
    // The installed sink holds this object's address, so a copy must not exist.
    Log(const Log&) = delete;
    ~Log() {
        EXPECT_THAT(problems, IsEmpty());
        // Putting the former sink back lets logs nest, provided that they end in reverse order.
        engine::setLogSink(previous);
    }

    // Taking also empties the list, so the next call returns only what has come since.
    std::vector<std::string> takeLines() { return std::exchange(lines, {}); }
    std::vector<std::string> takeProblems() { return std::exchange(problems, {}); }

private:
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    // It is declared last so that both lists exist before the sink is installed.
    engine::LogSink previous;
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "larkspire-XXXXXX";
        // mkdtemp writes the final name over the X's, which is why it needs a string that can be
        // changed.
        path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    // An existing file is replaced, but a folder named within name must already exist.
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name, std::ios::binary) << content;
    }

    std::filesystem::path path;
};

} // namespace support
