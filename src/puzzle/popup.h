#pragma once

#include "app/design_layer.h"

namespace puzzle {

/// A panel over the dimmed puzzle, shown and hidden by its scale. While it shrinks away it is neither.
class Popup final : public app::DesignLayer {
public:
    explicit Popup(std::string_view panelImage);

    [[nodiscard]] bool isShown() const { return scale.x == 1 && !closing; }
    [[nodiscard]] bool isHidden() const { return scale.x == 0; }

    void show() { jumpTo(1); }
    void hide() { jumpTo(0); }
    void shrinkAway();

private:
    void jumpTo(float factor);

    bool closing = false;
};

} // namespace puzzle
