#include "data/data_dynamic.h"

#include "engine/engine.h"

namespace vantor {
namespace {

/// The template of a new player and the live state made from it.
struct DataContainer {
  const GameData DataDefault = MakeNewPlayer();
  GameData DataPlayer = DataDefault;
};

}  // namespace

GameData& DataDynamic::GameData() { return Engine::Service<DataContainer>().DataPlayer; }

void DataDynamic::FillDataDefault() {
  DataContainer& container = Engine::Service<DataContainer>();
  const vantor::PacksData packs = container.DataPlayer.PacksData;
  container.DataPlayer = container.DataDefault;
  container.DataPlayer.PacksData = packs;
  container.DataPlayer.PacksData.FillData(container.DataDefault.PacksData);
}

}  // namespace vantor
