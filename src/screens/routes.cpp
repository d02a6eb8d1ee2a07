/*
 * Gives the start and level screens to callers as plain functions returning a scene, without their
 * classes.
 */
#include "app/routes.h"

#include "screens/level_screen.h"
#include "screens/start_screen.h"

namespace app::routes {

std::unique_ptr<engine::Scene> startScreen() { return screens::StartScreen::createScene(); }
std::unique_ptr<engine::Scene> levelScreen() { return screens::LevelScreen::createScene(); }

} // namespace app::routes
