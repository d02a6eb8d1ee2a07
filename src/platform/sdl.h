#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

template <auto release> struct Releaser {
    void operator()(auto* owned) const { release(owned); }
};

/// Owns something from a C library, given the function that frees it.
template <class T, auto release> using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

} // namespace platform
