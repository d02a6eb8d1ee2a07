#pragma once

#include "engine/services.h"

#include <optional>

namespace platform {

/// Reads a property list like those in art/particles/. Nothing if a value is missing or out of all reason.
[[nodiscard]] std::optional<engine::ParticleDescription> parseParticles(const std::string& xml);

} // namespace platform
