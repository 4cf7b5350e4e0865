/*
 * Carries a powerup from its template's settings, through being put in force, to the end of its
 * listening.
 */
#include "powerups/powerup_base.h"

#include "foundations/events/event_dispatcher.h"

namespace vantor {

void PowerupBase::Configure(PowerupTraits classTraits, PowerupTuning values) {
  traits = std::move(classTraits);
  tuning = values;
}

void PowerupBase::Init(Acquired how) {
  // Set before `Active`, so an override already sees itself in force.
  stack = 1;
  Active(how);
}

std::string PowerupBase::GetInfo() const {
  std::string name(NameOf(type));
  std::erase(name, '_');
  return name + ": " + Details();
}

void PowerupBase::OnDisable() { Bus().RemoveListeners(*this); }

}  // namespace vantor
