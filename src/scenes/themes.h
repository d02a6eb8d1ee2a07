#pragma once

#include "engine/director.h"
#include "puzzle/profile.h"

#include <span>

namespace scenes {

/// A theme's number, which is also that of its icon. 11, shapes, is in no pack and has no scene.
using ThemeId = int;

enum class Opening { plain, withAdvertisement };

struct Theme {
    ThemeId id;
    int pack;
    Opening opening;
    engine::SceneFactory createScene;
    const puzzle::SceneProfile* profile;
};

/// Pack by pack, in the order of the level screen.
[[nodiscard]] std::span<const Theme> themes();

} // namespace scenes
