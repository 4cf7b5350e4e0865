#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace vantor {

/// A test that plays the real game, and fails on any error in its log that it has not allowed. To
/// start differently, change `options` in a derived fixture's constructor.
class GameFixture : public testing::Test, public Driver {
 protected:
  void SetUp() override { Boot(); }

  void TearDown() override {
    Quit();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "The game logged: " << error;
  }
};

}  // namespace vantor
