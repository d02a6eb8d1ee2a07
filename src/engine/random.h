/*
 * Draws whole and real numbers from one seeded generator, so the same seed and the same order of
 * calls repeat the same results.
 */
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed) : generator(seed) {}

    [[nodiscard]] std::uint32_t next() { return static_cast<std::uint32_t>(generator()); }

    /// Both ends included.
    [[nodiscard]] int integer(int low, int high) { return std::uniform_int_distribution(low, high)(generator); }

    [[nodiscard]] float real(float low, float high) {
        return low + (high - low) * std::uniform_real_distribution<float>()(generator);
    }

private:
    std::mt19937 generator;
};

} // namespace engine
