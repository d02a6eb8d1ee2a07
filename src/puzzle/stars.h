#pragma once

#include "app/design_layer.h"
#include "puzzle/profile.h"

namespace puzzle {

/// The three stars on the clock panel, which fill by halves as names are found.
class Stars {
public:
    Stars(app::DesignLayer& scene, const StarTable& rows);

    void show(std::size_t wordCount, std::size_t foundCount);
    void showEmpty() { showHalves(0); }
    void hide();

private:
    void showHalves(int halves);

    const StarTable& table;
    std::vector<engine::Sprite*> stars;
};

} // namespace puzzle
