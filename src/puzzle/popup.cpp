/*
 * Moves the popup between its states by scale alone: `jumpTo` cancels a running shrink, while
 * `shrinkAway` makes `isShown` false before its delay even begins.
 */
#include "puzzle/popup.h"

namespace puzzle {

using namespace engine::actions;

Popup::Popup(std::string_view panelImage) {
    addSprite("transpaparent.png", app::screenCentre);
    addSprite(panelImage, app::screenCentre);
    hide();
}

void Popup::shrinkAway() {
    closing = true;
    run(sequence({delay(0.2), scaleTo(0.2, 0)}));
}

void Popup::jumpTo(float factor) {
    stopActions();
    closing = false;
    scale = {factor, factor};
}

} // namespace puzzle
