/*
 * Keeps in the settings store what a host is asked for, flushing after each write; calls other
 * than the one for an advertisement are merely logged.
 */
#include "platform/desktop_host.h"

#include "engine/log.h"

namespace platform {

DesktopHost::DesktopHost(engine::Store& settings) : store(settings) {
    store.set("scaleRate", 1.F);
    store.flush();
}

void DesktopHost::call(std::string_view method) {
    engine::log("host: " + std::string(method));
    if (method == "ApplovinInterstitial") {
        store.set("AllowApplovin", true);
        store.flush();
    }
}

} // namespace platform
