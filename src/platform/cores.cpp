/*
 * Counts the cores in the scheduler's affinity mask, falling back on the machine's count when that
 * cannot be read.
 */
#include "platform/cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace vantor {

unsigned UsableCores() {
  // An unknown count is reported as 0.
  const unsigned machine = std::max(std::thread::hardware_concurrency(), 1u);
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return machine;
  return std::clamp(static_cast<unsigned>(CPU_COUNT(&allowed)), 1u, machine);
}

}  // namespace vantor
