#pragma once

#include "engine/services.h"

#include <memory>

namespace engine {

/// Bits to a pixel, for a platform that draws with GL.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The game's side of the lifecycle. A process has one.
class Application : public Pinned {
public:
    static void install(std::unique_ptr<Application> application) { installed = std::move(application); }
    [[nodiscard]] static Application* current() { return installed.get(); }

    [[nodiscard]] virtual ContextAttributes contextAttributes() const = 0;
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

private:
    static inline std::unique_ptr<Application> installed;
};

} // namespace engine
