#pragma once

#include <functional>

namespace vantor {

/// Decides, after every refresh of the home, what greets the player: the unlock popup goes first,
/// then any home tutorial that is due, and then, once in a run of the app, the start-up popups.
class HomeStartUp {
 public:
  /// Starts the home tutorial that is due, if any, and answers whether one is running. Until it
  /// answers no, the home's input is the tutorial's to switch.
  std::function<bool()> runTutorial;

  /// Whether the home may take input now.
  bool Greet();

 private:
  bool selectuiOnStart = false;
};

}  // namespace vantor
