/*
 * Finds the engine's two streams and draws whole numbers from a range.
 */
#include "engine/math/random.h"

#include "engine/engine.h"

namespace vantor {

Random& Random::Rules() { return Engine::Current().rulesRandom; }

Random& Random::Looks() { return Engine::Current().looksRandom; }

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // The span is taken in 64 bits, as the full range of `int` would overflow 32.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

}  // namespace vantor
