#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vantor {

template <auto Release>
struct SdlReleaser {
  void operator()(auto* object) const { Release(object); }
};

/// Owns something of SDL's. For the platform's own source files only.
template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, SdlReleaser<Release>>;
using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void FailWithSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace vantor
