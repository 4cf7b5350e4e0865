#pragma once

#include <cstdint>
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
  Routines() = default;
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);

  /// Resumes those whose time has come or whose condition holds.
  void Advance();
  /// Resumes those that wait for the end of the frame, and forgets those that have ended.
  void FinishFrame();

 private:
  friend struct Fiber;

  /// What a busy frame reads of each routine, side by side: most of them wait for time, and are
  /// counted down here without a look at the routine itself.
  struct Waiting {
    /// The same as the routine's: the frame's end looks at every one.
    Ref<Component> owner;
    std::int64_t resumedFrame = 0;
    float seconds = 0;
    Wait::Kind kind = Wait::Kind::Nothing;
  };

  /// Resumes the one at that place, if it still runs, and notes what it waits for next.
  void Resume(std::size_t place);
  /// Takes down what the routine at that place now waits for, and whether it may have ended.
  void Note(std::size_t place);
  /// Tells the frame's end to look at it, as it may have stopped.
  void MayHaveEnded(const Fiber& fiber);
  /// Lets go of the routines that have ended, in order, and closes up the holes once many.
  void Sweep();

  /// The owners that have routines: every component that is switched off asks for its routines
  /// to stop, and most have none.
  using OwnerFilter = AddressFilter<Lifeline, 12>;

  /// Places of routines that were stopped or resumed since the last frame's end; first among the
  /// lists, so that it outlives the routines, whose locals may stop others as they go.
  std::vector<std::uint32_t> mayHaveEnded;
  /// In the order in which they were started. One that ends leaves a hole, so that those after it
  /// keep their places; the holes are closed up once they are many.
  std::vector<std::shared_ptr<Fiber>> fibers;
  std::vector<Waiting> waits;
  /// Places of those that were last seen to wait for the end of the frame, so that the frame's end
  /// reads no other; some may since have ended.
  std::vector<std::uint32_t> endOfFrame;
  /// Those that this frame's end resumes, taken from `endOfFrame`.
  std::vector<std::uint32_t> endOfFrameDue;
  std::size_t holes = 0;
  /// Those that the frame's end takes out, held until the lists are whole again: letting go of a
  /// routine ends the lives of its locals, which may start other routines.
  std::vector<std::shared_ptr<Fiber>> ended;
  std::unordered_multimap<const Lifeline*, Fiber*> byOwner;
  OwnerFilter owners;
};

}  // namespace vantor
