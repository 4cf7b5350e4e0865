#include <benchmark/benchmark.h>

#include "platform/memory.h"

// The game's own start, so that what is measured runs as the game does.
int main(int argc, char** argv) {
  vantor::StartInLargePages(argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
