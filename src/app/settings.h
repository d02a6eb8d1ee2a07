#pragma once

#include "engine/engine.h"

#include <array>

namespace app {

namespace keys {

inline constexpr auto firstRunDone = "isStart";       ///< int
inline constexpr auto exitPopupOpen = "rectads";      ///< bool, for the host to read
inline constexpr auto rewardEarned = "AllowApplovin"; ///< bool, set by the host and cleared by the game
inline constexpr auto bannerScale = "scaleRate";      ///< float, from the host
inline constexpr auto bannerOnTop = "banner_pos_top"; ///< bool, from the host

/// Each theme keeps its hints left, an int, under its class name. The shapes theme has a key but no scene.
inline constexpr std::array hintCounts{
    "PlayArea",       "Air_VehiclesView", "BodyPartView",    "DomesticView",     "FruitView",
    "InsectView",     "ProfessionalView", "ReptileView",     "RoadVehicleView",  "ShapeView",
    "SweetView",      "VegetableView",    "WaterAnimalView", "WaterVehicleView", "WeatherView",
    "WildAnimalView", "NumberView",       "BirdView",        "ColorView",
};

} // namespace keys

inline void saveSetting(std::string_view key, engine::Store::Value value) {
    engine::store().set(key, value);
    engine::store().flush();
}

} // namespace app
