/*
 * Follows a drag from `begin` through `move` to `end`, either tracing one unfound name or just
 * leaving a trail. When `move` has collected as many letters as the name has, it closes the drag
 * itself and calls `onComplete`, whose handler must call `check` to settle the name and empty
 * `selectedTags`.
 */
#include "puzzle/selection.h"

#include <utility>

namespace puzzle {

void Selection::begin(Vec2 point) {
    for (std::size_t slot = slotCount; slot-- > 0;) { // on a shared cell the later name wins
        for (const AnswerLetter& letter : grid.lettersOf(slot)) {
            if (letter.label->isHit(point)) {
                startDrag(letter.label->position, isFound(slot) ? std::nullopt : std::optional(slot));
                return;
            }
        }
    }
    // A plain cell cannot interrupt a drag, whereas a letter replaces it.
    if (const std::optional<Vec2> cell = grid.cellUnder(point); cell && !isTouching) {
        startDrag(*cell, std::nullopt);
    }
}

void Selection::startDrag(Vec2 markerPlace, std::optional<std::size_t> slot) {
    end(); // a second finger may land in the middle of a drag
    liveSlot = slot;
    isTouching = true;
    grid.showMarker(markerPlace);
}

void Selection::move(Vec2 point) {
    if (!isTouching) {
        return;
    }
    grid.moveMarker(point);
    if (!liveSlot) {
        grid.lightTrail(point);
        return;
    }
    const std::size_t slot = *liveSlot;
    for (const AnswerLetter& letter : grid.lettersOf(slot)) {
        if (letter.label->isHit(point) && !LetterGrid::isCollected(letter)) {
            LetterGrid::collect(letter);
            selectedTags.push_back(letter.label->tag);
            // For a name of three letters the counts passed are 2, 3 and 4.
            listener.onLetter(slot, selectedTags.size() + 1);
        }
    }
    if (selectedTags.size() == grid.lettersOf(slot).size()) {
        grid.hideMarker();
        isTouching = false;
        listener.onComplete(slot);
    }
}

void Selection::end() {
    if (std::exchange(isTouching, false)) {
        grid.hideMarker();
        dropLiveName();
        grid.clearTrail();
    }
}

bool Selection::check(std::size_t slot) {
    const auto tagOf = [](const AnswerLetter& letter) { return letter.label->tag; };
    // Order counts: CAT collected as T, A, C has the right number of tags but does not match, so
    // its letters are released.
    const bool matchedLetters = std::ranges::equal(selectedTags, grid.lettersOf(slot), {}, {}, tagOf);
    if (matchedLetters) {
        foundFlags.at(slot) = true;
        grid.markFound(slot);
        // Cleared first, so that `dropLiveName` empties the tags without releasing the letters
        // just marked as found.
        liveSlot.reset();
    }
    dropLiveName();
    return matchedLetters;
}

// A drag in progress loses its name but stays a drag, leaving a trail until it ends.
void Selection::restart() {
    dropLiveName();
    foundFlags = {};
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        grid.release(slot);
    }
}

void Selection::dropLiveName() {
    if (const std::optional<std::size_t> slot = std::exchange(liveSlot, std::nullopt)) {
        grid.release(*slot);
    }
    selectedTags.clear();
}

} // namespace puzzle
