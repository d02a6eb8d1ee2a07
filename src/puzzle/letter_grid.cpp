/*
 * Builds the board and changes how it looks as names are dragged over, hinted at and found. Each
 * cell has a lasting square for the drag's trail and a random filler letter; answer letters lie
 * over the fillers, with squares of their own. The sprites themselves hold the state: a square's
 * opacity of 0 means unlit, and a label's opacity tells whether its letter is collected.
 * wordsPositionSet adds to the lists, so removeLetters must empty them before the next level.
 */
#include "puzzle/letter_grid.h"

#include <utility>

namespace puzzle {
namespace {

using namespace engine::actions;

constexpr auto squareImage = "square.png";
constexpr float letterSize = 50;
constexpr float restingSquare = 0.6F;
constexpr std::uint8_t lit = 140;
// Doubles as the mark of a collected letter, so it must differ from the 255 that release restores.
constexpr std::uint8_t collected = 250;
constexpr Seconds flashLasts = 0.5;

void putOut(engine::Sprite& square) {
    square.opacity = 0;
    square.color = white;
}

} // namespace

LetterGrid::LetterGrid(app::DesignLayer& scene, const SceneProfile& theme, std::size_t gridIndex)
    : layer(scene), profile(theme), size(gridIndex) {
    for (int cell = 1; cell <= grids.at(size).cellCount(); ++cell) {
        cellSquares.push_back(layer.addScaledSprite(squareImage, grids.at(size).centreOf(cell), profile.squares.cell));
        putOut(*cellSquares.back());
    }
    dragMarker = layer.addScaledSprite(squareImage, {}, restingSquare);
    dragMarker->opacity = lit;
    hideMarker();
    answerSquares = layer.addChild(std::make_unique<app::DesignLayer>());
}

// The length is given because a lone char has no terminator.
engine::Label* LetterGrid::addLetter(char letter, Vec2 designPoint, int order) {
    return layer.addLabel({&letter, 1}, letterSize, profile.letterColor, designPoint, order);
}

void LetterGrid::wordsPositionSet(const LevelRecord& level) {
    const Grid& grid = grids.at(size);
    for (int cell = 1; cell <= grid.cellCount(); ++cell) {
        // Every cell gets a filler, even under an answer, so that cell n is always at index n - 1.
        const int code = engine::random().integer('A', 'Z');
        lbl_extraWord.push_back(addLetter(static_cast<char>(code), grid.centreOf(cell), profile.drawOrders.letters));
        lbl_extraWord.back()->tag = code;
    }
    for (std::size_t slot = 0; slot < level.wordCount(); ++slot) {
        const Word& word = level.words()[slot];
        const int order = slot == 0 ? profile.drawOrders.firstNameLetters : profile.drawOrders.letters;
        for (std::size_t i = 0; i < word.text.size(); ++i) {
            const Vec2 where = word.placeOf(i, grid);
            const AnswerLetter letter{
                addLetter(word.text[i], where, order),
                answerSquares->addScaledSprite(squareImage, where, profile.squares.answer.at(size)),
            };
            // The fifth letter of slot 2 gets 35; tags stay distinct for words of up to ten
            // letters.
            letter.label->tag = static_cast<int>(10 * (slot + 1) + i + 1);
            putOut(*letter.square);
            lbl_ans.at(slot).push_back(letter);
            // Shrunk to nothing rather than removed, which would shift the index of every later
            // cell. Words that cross here just do it twice.
            lbl_extraWord.at(static_cast<std::size_t>(word.cellOf(i, grid) - 1))->scale = {};
        }
    }
}

void LetterGrid::removeLetters() {
    // The member is emptied as the loop takes its list, so no pointer to a removed label stays
    // behind.
    for (engine::Label* filler : std::exchange(lbl_extraWord, {})) {
        filler->removeFromParent();
    }
    for (const auto& name : std::exchange(lbl_ans, {})) {
        for (const auto& [label, square] : name) {
            label->removeFromParent();
            square->removeFromParent();
        }
    }
}

// Gives the centre of the cell, not the point itself, so a drag snaps to the grid; nothing when no
// square is hit.
std::optional<Vec2> LetterGrid::cellUnder(Vec2 point) const {
    const auto hit = std::ranges::find_if(cellSquares, [=](const auto* square) { return square->isHit(point); });
    return hit != cellSquares.end() ? std::optional((*hit)->position) : std::nullopt;
}

bool LetterGrid::isCollected(const AnswerLetter& letter) { return letter.label->opacity == collected; }

void LetterGrid::collect(const AnswerLetter& letter) {
    letter.label->opacity = collected;
    letter.square->opacity = lit;
}

void LetterGrid::release(std::size_t slot) {
    for (const auto& [label, square] : lettersOf(slot)) {
        label->opacity = 255;
        // Ends a hint flash still waiting to put the square out, which could otherwise cut short a
        // later use of it.
        square->stopActions();
        putOut(*square);
    }
}

// Changes only colour and scale: a square that collect has not lit stays invisible.
void LetterGrid::markFound(std::size_t slot) {
    const SquareScales& scales = profile.squares;
    const float usual = scales.found.at(size);
    for (const AnswerLetter& letter : lettersOf(slot)) {
        letter.square->color = profile.foundColors.at(slot);
        letter.square->scale = layer.uniform(slot == slotCount - 1 ? scales.foundInLastSlot.value_or(usual) : usual);
    }
}

// False when the slot is empty or its first square is already lit, by a collected letter or an
// earlier flash; nothing changes then.
bool LetterGrid::flashFirstLetter(std::size_t slot) {
    if (lettersOf(slot).empty() || lettersOf(slot).front().square->opacity != 0) {
        return false;
    }
    const AnswerLetter first = lettersOf(slot).front();
    const auto endFlash = [first] {
        // Asked when the delay is over, not when it starts, as a drag may collect the letter
        // within that half second.
        if (!isCollected(first)) { // else the square is the drag's now, or the found name's
            putOut(*first.square);
        }
    };
    first.square->color = profile.hintColor;
    first.square->opacity = lit;
    first.square->run(sequence({delay(flashLasts), call(endFlash)}));
    return true;
}

void LetterGrid::showMarker(Vec2 point) {
    // Moved while still hidden, so the marker does not appear at its old place.
    moveMarker(point);
    dragMarker->visible = true;
}

void LetterGrid::lightTrail(Vec2 point) {
    for (engine::Sprite* square : cellSquares) {
        if (square->isHit(point)) {
            square->opacity = lit;
            // The marker takes the lit square's scale, so the two match in size.
            square->scale = dragMarker->scale = layer.uniform(profile.squares.trail.at(size));
        }
    }
}

// Resets the cell squares only; the marker keeps the scale that lightTrail gave it.
void LetterGrid::clearTrail() {
    for (engine::Sprite* square : cellSquares) {
        square->scale = layer.uniform(restingSquare);
        putOut(*square);
    }
}

} // namespace puzzle
