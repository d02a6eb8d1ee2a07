/*
 * Lists every theme that can be opened, in one constant table that ties a number and a pack to a
 * scene's factory and profile. The level screen filters this table by pack and keeps its order, so
 * moving a row moves its icon. A pack can have at most eight rows, the number of slots on that
 * screen.
 */
#include "scenes/themes.h"

#include "puzzle/number_view.h"
#include "puzzle/play_area.h"
#include "scenes/animals_1/bird_view.h"
#include "scenes/animals_1/domestic_view.h"
#include "scenes/animals_1/reptile_view.h"
#include "scenes/animals_2/insect_view.h"
#include "scenes/animals_2/water_animal_view.h"
#include "scenes/animals_2/wild_animal_view.h"
#include "scenes/food/fruit_view.h"
#include "scenes/food/sweet_view.h"
#include "scenes/food/vegetable_view.h"
#include "scenes/pack5/body_part_view.h"
#include "scenes/pack5/color_view.h"
#include "scenes/pack5/professional_view.h"
#include "scenes/pack5/weather_view.h"
#include "scenes/vehicles/air_vehicles_view.h"
#include "scenes/vehicles/road_vehicle_view.h"
#include "scenes/vehicles/water_vehicle_view.h"

namespace scenes {
namespace {

// Takes the factory and the profile from the same class, so a row cannot pair one scene with
// another's data.
template <class View> constexpr Theme theme(ThemeId id, int pack, Opening opening = Opening::plain) {
    return {id, pack, opening, View::createScene, &View::profile};
}

constexpr std::array all{
    theme<Air_VehiclesView>(1, 1),
    theme<RoadVehicleView>(10, 1, Opening::withAdvertisement),
    theme<WaterVehicleView>(13, 1),
    theme<BirdView>(2, 2),
    theme<DomesticView>(4, 2, Opening::withAdvertisement),
    theme<ReptileView>(9, 2),
    theme<WaterAnimalView>(15, 2, Opening::withAdvertisement),
    theme<InsectView>(17, 2),
    theme<WildAnimalView>(18, 2, Opening::withAdvertisement),
    theme<FruitView>(5, 3),
    theme<SweetView>(12, 3, Opening::withAdvertisement),
    theme<VegetableView>(14, 3),
    theme<puzzle::NumberView>(6, 4),
    theme<puzzle::PlayArea>(7, 4, Opening::withAdvertisement),
    theme<BodyPartView>(3, 5),
    theme<ColorView>(8, 5, Opening::withAdvertisement),
    theme<ProfessionalView>(16, 5),
    theme<WeatherView>(19, 5, Opening::withAdvertisement),
};

} // namespace

// The table lives as long as the program, so callers may keep pointers to its rows.
std::span<const Theme> themes() { return all; }

} // namespace scenes
