#pragma once

#include "app/design_layer.h"
#include "puzzle/profile.h"

#include <string>
#include <vector>

namespace puzzle {

/// The cards beside the grid: for each name a tile, its picture, the name itself and a check mark.
class PictureCards {
public:
    /// `images` holds one picture for each of the level's names.
    PictureCards(app::DesignLayer& scene, int order, const LevelRecord& level, std::span<const std::string> images);

    /// The tiles slide in; then, slot after slot, the picture grows and the name fades in.
    void playIntro();
    /// The pictures show at once, and the names pop up after the given delays.
    void revealNames(const PerSlot<Seconds>& delays);
    /// Adds each name's initial in the corner of its tile.
    void addFirstLetterLabels();

    void check(std::size_t slot) { checkMarks.at(slot)->opacity = 255; }
    void uncheckAll();

    void remove();
    /// Out of sight, but loaded ahead, until `bringOut`.
    void holdBack() { setShown(false); }
    void bringOut() { setShown(true); }

private:
    void setShown(bool shown);

    app::DesignLayer& layer;
    std::span<const Word> words;
    std::vector<engine::Node*> pictureTiles;
    std::vector<engine::Node*> checkMarks;
    std::vector<engine::Node*> pictures;
    std::vector<engine::Node*> wordNameLabels;
    std::vector<engine::Node*> firstLetterLabels;
};

} // namespace puzzle
