/*
 * Passes a method name to the current host, or does nothing without one.
 */
#include "app/host_bridge.h"

#include "engine/services.h"

namespace app {

void callHostMethod(std::string_view method) {
    if (engine::Host* current = engine::Host::current()) {
        current->call(method);
    }
}

} // namespace app
