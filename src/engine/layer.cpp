/*
 * Sizes a layer to the design space and places it by its corner.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() { size = view().designSize; }

// Unrotated and at scale 1 the two anchor offsets cancel out.
Transform Layer::toParent() const { return placement(position + anchorInUnits(), anchorInUnits(), scale, rotation); }

} // namespace engine
