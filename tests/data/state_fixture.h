#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "engine/engine.h"
#include "foundations/events/event_dispatcher.h"
#include "platform/asset_directory.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace vantor {

/// A new player's records over the real tables, with an empty scene and a clock that stands still.
class StateFixture : public testing::Test {
 protected:
  StateFixture() {
    Bus().AddListener<EventKey::EventDoTask>(ear,
                                             [this](const auto& task) { tasks.push_back(task); });
    Bus().AddListener<EventStateChanged>(
        ear, [this](const auto& event) { changes.push_back(event.What); });
  }

  /// The quantities reported so far for one kind of action.
  std::vector<int> Reported(TypeMission type) const {
    std::vector<int> quantities;
    for (const EventKey::EventDoTask& task : tasks) {
      if (task.Type == type) quantities.push_back(task.Quantity);
    }
    return quantities;
  }

  bool Announced(StateChange what) const { return std::ranges::count(changes, what) > 0; }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  Engine engine{Platform{.assetDirectory = FindAssetDirectory(), .clock = clock}};
  Object ear;
  std::vector<EventKey::EventDoTask> tasks;
  std::vector<StateChange> changes;
  GameData& state = DataDynamic::GameData();
  PacksData& packs = state.PacksData;
};

}  // namespace vantor
