#include <benchmark/benchmark.h>

#include "data/data_dynamic.h"
#include "data/saving/data_manager.h"
#include "playtest/driver.h"

namespace vantor {
namespace {

/// One whole save of a changed state: both forms, the local store and the save service inside the
/// game, each with its durable write. It must stay under 20 ms.
void Save(benchmark::State& state) {
  Driver driver;
  driver.options.noTutorial = true;
  driver.Boot();
  driver.UntilLoaded();
  for (auto _ : state) {
    ++DataDynamic::StoreData().Coin;
    DataManager::Instance()->SaveAllData();
  }
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantor
