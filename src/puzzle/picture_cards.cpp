/*
 * Builds the cards of one level and animates, hides or removes them. The constructor adds the
 * nodes to the layer and keeps them in parallel lists, where index k belongs to slot k. The list
 * of initials stays empty until addFirstLetterLabels. After remove the object has no cards and
 * cannot be filled again.
 */
#include "puzzle/picture_cards.h"

#include <utility>

namespace puzzle {
namespace {

using namespace engine::actions;

constexpr PerSlot<Vec2> tileHomePositions{{{114, 444}, {312, 445}, {115, 260}, {313, 259}}};
constexpr PerSlot<Vec2> picturePlaces{{{114, 454}, {312, 455}, {115, 270}, {313, 270}}};
constexpr PerSlot<Vec2> namePlaces{{{111, 389}, {305, 389}, {110, 203}, {310, 203}}};
constexpr PerSlot<Vec2> initialPlaces{{{55, 500}, {255, 500}, {55, 318}, {255, 318}}};
constexpr Vec2 checkFromTile{50, 60};
constexpr Vec2 slideInFrom{-400, 0};
constexpr PerSlot<Seconds> introDelays{0.6, 0.9, 1.2, 1.5};

constexpr float pictureScale = 0.2F;
constexpr float nameSize = 30;
constexpr float initialSize = 35;
constexpr Color ink{170, 96, 49};
constexpr int labelOrder = 3;
constexpr int checkOrder = 5;

} // namespace

// `words` is a view into the level record, which must outlive the cards. `images` is indexed
// unchecked, so it needs an entry for each name.
PictureCards::PictureCards(app::DesignLayer& scene, int order, const LevelRecord& level,
                           std::span<const std::string> images)
    : layer(scene), words(level.words()) {
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        pictureTiles.push_back(layer.addSprite("tiles.png", tileHomePositions.at(slot), order));
        checkMarks.push_back(layer.addSprite("rightSign.png", tileHomePositions.at(slot) + checkFromTile, checkOrder));
    }
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        pictures.push_back(layer.addScaledSprite(images[slot], picturePlaces.at(slot), pictureScale, order));
        wordNameLabels.push_back(layer.addLabel(words[slot].text, nameSize, ink, namePlaces.at(slot), labelOrder));
    }
    uncheckAll();
}

void PictureCards::playIntro() {
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        // The tile's resting place is read before the tile is shifted, so the intro must begin
        // with the tiles at rest. They land after 0.3 + 0.3 = 0.6 seconds, just when the first
        // picture starts to grow.
        const Vec2 home = pictureTiles[slot]->position;
        pictureTiles[slot]->position = home + slideInFrom;
        pictureTiles[slot]->run(sequence({delay(0.3), easeBackOut(moveTo(0.3, home))}));

        pictures[slot]->scale = {};
        pictures[slot]->run(
            sequence({delay(introDelays.at(slot)), easeBackOut(scaleTo(0.3, layer.uniform(pictureScale)))}));

        wordNameLabels[slot]->opacity = 0;
        wordNameLabels[slot]->run(sequence({delay(introDelays.at(slot)), fadeIn(0.7)}));
    }
}

void PictureCards::revealNames(const PerSlot<Seconds>& delays) {
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        wordNameLabels[slot]->opacity = 0;
        wordNameLabels[slot]->run(sequence({delay(delays.at(slot)), fadeIn(0)}));
    }
}

// Appends without clearing, so a second call would put a second set of initials over the first.
void PictureCards::addFirstLetterLabels() {
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        const std::string_view initial = words[slot].text.substr(0, 1);
        firstLetterLabels.push_back(layer.addLabel(initial, initialSize, ink, initialPlaces.at(slot), labelOrder));
    }
}

// Marks are hidden by opacity rather than visibility, so bringOut does not reveal the unchecked
// ones.
void PictureCards::uncheckAll() {
    for (engine::Node* mark : checkMarks) {
        mark->opacity = 0;
    }
}

void PictureCards::setShown(bool shown) {
    for (auto* nodes : {&pictureTiles, &checkMarks, &pictures, &wordNameLabels, &firstLetterLabels}) {
        for (engine::Node* node : *nodes) {
            node->visible = shown;
            node->loadAhead = !shown;
        }
    }
}

// Each list is emptied as its nodes are taken, so a repeated call finds nothing to remove. With
// `words` empty, the loops over slots do nothing either.
void PictureCards::remove() {
    words = {};
    for (auto* nodes : {&pictureTiles, &checkMarks, &pictures, &wordNameLabels, &firstLetterLabels}) {
        for (engine::Node* node : std::exchange(*nodes, {})) {
            node->removeFromParent();
        }
    }
}

} // namespace puzzle
