/*
 * Keeps the hint count in step in three places: memory, the badge and the settings store. Changes
 * go through setCount, which updates all three. The reward is a flag in the same store, polled
 * each frame until it is set.
 */
#include "puzzle/hints.h"

#include "app/settings.h"
#include "engine/log.h"

namespace puzzle {
namespace {

constexpr engine::Vec2 buttonPlace{524, 623};
constexpr engine::Vec2 badgePlace{537, 631};
constexpr float hintScale = 0.9F;
constexpr int highestBadge = 3;
constexpr int hintsAfterVideo = 2;
constexpr auto rewardPoll = "rewardPoll";

} // namespace

Hints::Hints(app::DesignLayer& scene, const char* settingsKey)
    : layer(scene), key(settingsKey), hintCount(engine::store().getInt(key)),
      hintButton(layer.addScaledSprite("Hint.png", buttonPlace, hintScale)),
      hintBadge(layer.addScaledSprite("hint_3.png", badgePlace, hintScale)) {
    updateBadge();
}

void Hints::awaitReward() {
    layer.scheduleEveryFrame(rewardPoll, [this] {
        if (engine::store().getBool(app::keys::rewardEarned)) {
            layer.unschedule(rewardPoll);
            engine::store().set(app::keys::rewardEarned, false);
            // Sets the count rather than adding to it: 0 or 1 left both become 2.
            setCount(hintsAfterVideo); // one flush for both, so that no kill can lose the reward
        }
    });
}

// There is no floor: spending at 0 saves -1, which kills the button, so callers ask anyLeft first.
void Hints::setCount(int count) {
    hintCount = count;
    updateBadge();
    app::saveSetting(key, hintCount);
}

void Hints::updateBadge() {
    // Outside 0 to 3 the badge keeps its last image, so a stored 5 shows the constructor's
    // hint_3.png.
    if (hintCount >= 0 && hintCount <= highestBadge) {
        hintBadge->setImage(engine::format("hint_%d.png", hintCount));
    }
}

} // namespace puzzle
