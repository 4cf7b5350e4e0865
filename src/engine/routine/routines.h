#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/address_filter.h"
#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace vantor {

/// The engine's running routines, resumed in the order in which they were started.
class Routines {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);

  /// Resumes those whose time has come or whose condition holds.
  void Advance();
  /// Resumes those that wait for the end of the frame, and forgets those that have ended.
  void FinishFrame();

 private:
  void ResumeWhere(bool (Fiber::*isDue)());

  /// The owners that have routines: every component that is switched off asks for its routines
  /// to stop, and most have none.
  using OwnerFilter = AddressFilter<Lifeline, 12>;

  std::vector<std::shared_ptr<Fiber>> fibers;
  /// Those that the frame's end takes out, held until the lists are whole again: letting go of a
  /// routine ends the lives of its locals, which may start other routines.
  std::vector<std::shared_ptr<Fiber>> ended;
  std::unordered_multimap<const Lifeline*, Fiber*> byOwner;
  OwnerFilter owners;
};

}  // namespace vantor
