/*
 * Runs the start hook first, then the desktop host, whose result becomes the exit code.
 */
#include "app/game_application.h"
#include "platform/desktop.h"

int main() {
    app::nativeStartHook();
    return platform::runOnDesktop();
}
