#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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

  /// A filter of the owners that have routines: every component that is switched off asks for
  /// its routines to stop, and most have none.
  class OwnerFilter {
   public:
    void Add(const Lifeline* owner) { bits[Slot(owner) / kWordBits] |= Bit(owner); }
    bool MayHold(const Lifeline* owner) const {
      return (bits[Slot(owner) / kWordBits] & Bit(owner)) != 0;
    }

   private:
    static constexpr int kWordBits = 64;
    static constexpr int kSlotBits = 12;
    static std::size_t Slot(const Lifeline* owner) {
      // Fibonacci hashing of the address, whose lowest bits are the same for every allocation.
      constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15;
      return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(owner) * kGolden >>
                                      (64 - kSlotBits));
    }
    static std::uint64_t Bit(const Lifeline* owner) {
      return std::uint64_t{1} << (Slot(owner) % kWordBits);
    }
    std::array<std::uint64_t, (1 << kSlotBits) / kWordBits> bits{};
  };

  std::vector<std::shared_ptr<Fiber>> fibers;
  std::unordered_multimap<const Lifeline*, Fiber*> byOwner;
  OwnerFilter owners;
};

}  // namespace vantor
