#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantor {

/// A set of addresses that may say "perhaps" of one it was never given, but never "no" of one it
/// was: a long list can be passed over with a test of a bit for each entry, and searched only
/// where the bit is set. It cannot forget one address alone; make a new one instead.
template <class T, int kSlotBits>
class AddressFilter {
 public:
  void Add(const T* address) { bits[Slot(address) / kWordBits] |= Bit(address); }
  bool MayHold(const T* address) const {
    return (bits[Slot(address) / kWordBits] & Bit(address)) != 0;
  }

 private:
  static constexpr int kWordBits = 64;

  static std::size_t Slot(const T* address) {
    // Fibonacci hashing of the address, whose lowest bits are the same for every allocation.
    constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15;
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(address) * kGolden >>
                                    (64 - kSlotBits));
  }
  static std::uint64_t Bit(const T* address) {
    return std::uint64_t{1} << (Slot(address) % kWordBits);
  }

  std::array<std::uint64_t, (std::size_t{1} << kSlotBits) / kWordBits> bits{};
};

}  // namespace vantor
