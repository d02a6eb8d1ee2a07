/*
 * Builds the exit popup and turns touches into leaving for the level screen, staying, or showing
 * more apps. openOn refuses to open while app::isEndPopShow is set, and sets it once the popup is
 * in place; an answer clears it through markClosed. A saved setting goes along with it: init
 * writes true and markClosed writes false.
 */
#include "overlays/exit_popup.h"

#include "app/game_state.h"
#include "app/host_bridge.h"
#include "app/routes.h"
#include "app/settings.h"
#include "engine/log.h"

namespace overlays {
namespace {

using namespace engine::actions;
using engine::Vec2;

constexpr int popupOrder = 1000;
constexpr int contentOrder = 10;
constexpr Vec2 titlePlace{511, 67};
constexpr Vec2 noPlace{906, 394};
constexpr Vec2 buttonStep{0, 150};
constexpr Vec2 buttonScale{0.8F, 0.85F};

// Shrinks the button from 0.8 to 0.7 and lets it spring back, in 0.2 seconds altogether.
void pulse(engine::Sprite& button) {
    constexpr float rest = buttonScale.x; // not the present scale, which quick taps would wear down to nothing
    button.run(sequence({scaleTo(0.1, rest - 0.1F), easeBackOut(scaleTo(0.1, rest))}));
}

} // namespace

// A popup can also go with its scene, unanswered; left set, the flag would deafen every later puzzle.
ExitPopoupView::~ExitPopoupView() { app::isEndPopShow = false; }

void ExitPopoupView::openOn(engine::Node& parent) {
    if (app::isEndPopShow) {
        return;
    }
    if (auto popup = create()) {
        // `popup` is empty after the move, so nothing below may use it.
        parent.addChild(std::move(popup), popupOrder);
        app::isEndPopShow = true;
    } else {
        engine::error("the exit popup could not be built");
    }
}

bool ExitPopoupView::init() {
    takesKeys = true;
    takesTouches = true;
    app::saveSetting(app::keys::exitPopupOpen, true);

    auto* popupLayer = addChild(std::make_unique<DesignLayer>(), contentOrder);
    popupLayer->addSprite("loading_LandScape_background.png", app::screenCentre);
    popupLayer->addSprite("exit_title_3_2.png", titlePlace)->scale = {1, 1};

    // Each step shifts a button by 150 from noPlace: "more" lands at y 244, "no" at 394 and "yes"
    // at 544, all at x 906.
    const auto addButton = [&](std::string_view image, float stepsUp) {
        engine::Sprite* button = popupLayer->addSprite(image, noPlace);
        button->position = button->position + buttonStep * stepsUp;
        button->scale = buttonScale;
        return button;
    };
    noButton = addButton("exit_no.png", 0);
    moreButton = addButton("exit_more.png", -1);
    yesButton = addButton("exit_yes.png", 1);

    TouchOn();
    return true;
}

void ExitPopoupView::onTouchesEnded(Vec2 point) {
    if (moreButton->isHit(point)) {
        pulse(*moreButton);
        // The wait of a second leaves the pulse time to finish before the host is called.
        scheduleOnce("more_app", 1.0, more_app);
    }
    // The button above answers regardless of the flag; "yes" and "no" count only while the popup
    // is unanswered, so a second tap during the change of scene does nothing.
    if (!app::isEndPopShow) {
        return;
    }
    if (yesButton->isHit(point)) {
        engine::audio().stopAllEffects();
        pulse(*yesButton);
        // If the scene cannot be changed, the popup stays open and can be answered again.
        if (engine::director().changeScene(app::routes::levelScreen)) {
            markClosed();
        }
    } else if (noButton->isHit(point)) {
        engine::audio().resumeAllEffects();
        markClosed();
        // Comes last, because the parent owns the popup and removal may destroy it; no member may
        // be used afterwards.
        removeFromParent();
    }
}

void ExitPopoupView::onKeyReleased(engine::Key /*back*/) { engine::audio().stopAllEffects(); }

void ExitPopoupView::more_app() { app::callHostMethod(app::host::showMore); }

void ExitPopoupView::markClosed() {
    app::isEndPopShow = false;
    app::saveSetting(app::keys::exitPopupOpen, false);
}

} // namespace overlays
