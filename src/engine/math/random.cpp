#include "engine/math/random.h"

#include "engine/engine.h"

namespace vantor {

Random& Random::Rules() { return Engine::Current().rulesRandom; }

Random& Random::Looks() { return Engine::Current().looksRandom; }

std::uint64_t Random::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
  const float fraction = static_cast<float>(Next() >> 40) * 0x1p-24f;
  return low + (high - low) * fraction;
}

}  // namespace vantor
