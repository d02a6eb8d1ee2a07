#pragma once

#include "app/design_layer.h"
#include "puzzle/profile.h"

#include <vector>

namespace puzzle {

/// One letter of a hidden name, and the square that lights up beneath it.
struct AnswerLetter {
    engine::Label* label;
    engine::Sprite* square;
};

/// The letters on the grid and the squares under them. It shows a drag; Selection decides what one means.
class LetterGrid {
public:
    LetterGrid(app::DesignLayer& scene, const SceneProfile& theme, std::size_t gridIndex);

    /// Lays a level out: its names on their cells, and a random letter on every other cell.
    void wordsPositionSet(const LevelRecord& level);
    void removeLetters();

    /// Empty for a slot without a name.
    [[nodiscard]] std::span<const AnswerLetter> lettersOf(std::size_t slot) const { return lbl_ans.at(slot); }
    [[nodiscard]] std::optional<Vec2> cellUnder(Vec2 point) const;

    [[nodiscard]] static bool isCollected(const AnswerLetter& letter);
    static void collect(const AnswerLetter& letter);
    /// Puts a name's letters back to rest.
    void release(std::size_t slot);
    void markFound(std::size_t slot);

    /// Flashes the square under a name's first letter, unless that is lit already. Says whether it did.
    bool flashFirstLetter(std::size_t slot);

    void showMarker(Vec2 point);
    void moveMarker(Vec2 point) { dragMarker->position = point; }
    void hideMarker() { dragMarker->visible = false; }

    void lightTrail(Vec2 point);
    void clearTrail();

private:
    engine::Label* addLetter(char letter, Vec2 designPoint, int order);

    app::DesignLayer& layer;
    const SceneProfile& profile;
    std::size_t size;

    std::vector<engine::Sprite*> cellSquares;
    engine::Sprite* dragMarker = nullptr;
    app::DesignLayer* answerSquares = nullptr; ///< holds their place in the draw order from one level to the next
    std::vector<engine::Label*> lbl_extraWord;
    PerSlot<std::vector<AnswerLetter>> lbl_ans;
};

} // namespace puzzle
