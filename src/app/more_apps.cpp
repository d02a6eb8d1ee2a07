/*
 * Makes a button that wobbles until it is pressed, then pulses and, after a short wait, asks the
 * host for its page.
 */
#include "app/more_apps.h"

#include "app/animations.h"
#include "app/host_bridge.h"
#include "app/sounds.h"

namespace app {

// The pulse is built once and kept, since the same action can run again at every press.
MoreAppsButton::MoreAppsButton(float down, float up) : Sprite("more-apps.png"), pulse(pressPulse(0.2, down, up)) {
    run(buttonWobble());
}

MoreAppsButton* MoreAppsButton::addTo(DesignLayer& layer, Vec2 designPoint, int order, float down, float up) {
    auto* button = layer.addChild(std::make_unique<MoreAppsButton>(down, up), order);
    button->position = layer.at(designPoint);
    button->scale = layer.scaled();
    return button;
}

bool MoreAppsButton::press(Vec2 point) {
    if (!isHit(point)) {
        return false;
    }
    engine::audio().playEffect(sounds::menuClick);
    run(pulse);
    // Half a second leaves room for the pulse, which takes 0.2 down and 0.2 up.
    scheduleOnce("openMorePage", 0.5, openMorePage);
    return true;
}

void MoreAppsButton::openMorePage() { callHostMethod(host::showMore); }

} // namespace app
