#pragma once

#include "puzzle/letter_grid.h"

#include <functional>

namespace puzzle {

/// The tracing of names. A drag collects only letters of the name that it began on, each once, and passes over
/// all else; a drag that began anywhere else just leaves a trail.
class Selection {
public:
    struct Listener {
        /// A letter was collected; `ansCount` is one more than the number collected so far.
        std::function<void(std::size_t slot, std::size_t ansCount)> onLetter;
        /// As many letters are collected as the name has, and the drag is over: time to `check`.
        std::function<void(std::size_t slot)> onComplete;
    };

    Selection(LetterGrid& letters, Listener listening) : grid(letters), listener(std::move(listening)) {}

    void begin(Vec2 point);
    void move(Vec2 point);
    void end();

    /// Whether the letters were collected from first to last. If so the name is found; if not they go back to rest.
    bool check(std::size_t slot);

    /// Forgets the names found so far.
    void restart();

    [[nodiscard]] bool isFound(std::size_t slot) const { return foundFlags.at(slot); }
    [[nodiscard]] std::size_t foundCount() const {
        return static_cast<std::size_t>(std::ranges::count(foundFlags, true));
    }

private:
    void startDrag(Vec2 markerPlace, std::optional<std::size_t> slot);
    void dropLiveName();

    LetterGrid& grid;
    Listener listener;

    bool isTouching = false;
    std::optional<std::size_t> liveSlot; ///< the unfound name that the drag began on
    std::vector<int> selectedTags;       ///< of its letters, in the order collected
    PerSlot<bool> foundFlags{};
};

} // namespace puzzle
