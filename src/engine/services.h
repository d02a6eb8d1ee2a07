#pragma once

// What the engine asks of a platform.

#include "engine/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A base for what is used through a reference and never copied.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
    virtual ~Pinned() = default;
};

struct ParticleDescription {
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::string image;
    std::vector<Color> colors;
    float perSecond = 0;
    float gravity = 0; ///< downwards, in units a second squared
    Range life;        ///< seconds
    Range speed;       ///< outwards, in units a second
    Range size;        ///< units
    Range spin;        ///< degrees a second
};

/// The asset files, by name. One that is missing or corrupt is logged as an error and answered with a stand-in.
class Assets : public Pinned {
public:
    [[nodiscard]] virtual Size imageSize(std::string_view image) = 0;
    [[nodiscard]] virtual float textWidth(std::string_view font, float fontSize, std::string_view text) = 0;
    [[nodiscard]] virtual ParticleDescription particles(std::string_view file) = 0;
};

class Audio : public Pinned {
public:
    virtual void playEffect(std::string_view file) = 0;
    virtual void loopEffect(std::string_view file) = 0;
    virtual void stopLoop(std::string_view file) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

/// The program that the game lives in. There is one at a time, known from its construction on.
class Host : public Pinned {
public:
    Host() { instance = this; }
    ~Host() override { instance = nullptr; }

    [[nodiscard]] static Host* current() { return instance; }

    /// A method that the host lacks is skipped. Answers come back through the settings store alone.
    virtual void call(std::string_view method) = 0;

private:
    static inline Host* instance = nullptr;
};

} // namespace engine
