#pragma once

namespace vantor {

/// Whether the player owns a ball or a hero.
enum class Status { Lock, Unlocked };

}  // namespace vantor
