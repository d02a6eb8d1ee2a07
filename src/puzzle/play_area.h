#pragma once

#include "puzzle/puzzle_scene.h"

namespace puzzle {

/// Animals A to Z. Its cards are there from the start, with initials; its grid stays live under the video offer;
/// and after the last level comes the first again.
class PlayArea final : public ThemedScene<PlayArea> {
public:
    static const SceneProfile profile;

private:
    [[nodiscard]] std::string pictureFor(const Word& word, int number) const override;
    void presentCards() override { cards->addFirstLetterLabels(); }
    void press(Vec2 point) override;
    void onLetterCollected(std::size_t slot, std::size_t ansCount) override;
    [[nodiscard]] Seconds burstDelayFor(std::size_t slot) const override { return slot == 0 ? 0 : profile.burstDelay; }
    void onLevelComplete() override;
    void onGridSizeFinished() override { openLevel(); }
};

} // namespace puzzle
