#pragma once

#include <exception>

#include "platform/log.h"

namespace vantor {

/// Runs one of the frame's callbacks. A fault in it is logged, and costs the player that callback
/// and not the game.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& fault) {
    Log::Error("Unhandled fault: {}", fault.what());
  }
}

}  // namespace vantor
