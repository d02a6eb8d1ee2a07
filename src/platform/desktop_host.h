#pragma once

#include "engine/services.h"
#include "engine/store.h"

namespace platform {

/// Plays the activity's role on a desktop. It has no banner and no advertisements, and grants every video's
/// reward at once, so that hints can still be refilled.
class DesktopHost : public engine::Host {
public:
    explicit DesktopHost(engine::Store& settings);

    void call(std::string_view method) override;

private:
    engine::Store& store;
};

} // namespace platform
