/*
 * Builds the frame around a set of choices and sorts out touches between the back button, the
 * more-apps button and the choices. Subclasses add their own sprites through addChoices, which
 * runs after the title and before the buttons.
 */
#include "screens/chooser.h"

#include "app/animations.h"
#include "app/sounds.h"

namespace screens {
namespace {

using engine::Vec2;

constexpr Vec2 titlePlace{486, 613};
constexpr Vec2 backPlace{70, 620};
constexpr Vec2 moreAppsPlace{964, 620};
constexpr int moreAppsOrder = 3;

} // namespace

void Chooser::build() {
    addSprite("lvl_bg.png", app::screenCentre);
    addSprite(titleImage, titlePlace);
    addChoices();
    backButton = addSprite(backImage, backPlace);
    backButton->run(app::buttonWobble());
    moreAppsButton = app::MoreAppsButton::addTo(*this, moreAppsPlace, moreAppsOrder);
    TouchOn();
}

void Chooser::onTouchesBegan(Vec2 point) {
    if (backButton->isHit(point)) {
        engine::audio().stopAllEffects();
        engine::audio().playEffect(app::sounds::menuClick);
        engine::director().changeScene(previousScreen);
    } else {
        moreAppsButton->press(point);
    }
    // The choices get the point whatever was hit above, so pressChoices must ignore points outside
    // its own sprites.
    pressChoices(point);
}

void Chooser::onKeyReleased(engine::Key /*back*/) { engine::director().changeScene(previousScreen); }

} // namespace screens
