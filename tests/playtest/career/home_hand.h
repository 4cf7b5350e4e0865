#pragma once

#include <functional>
#include <string_view>

namespace vantor {

class Driver;

/// The career's finger between battles. It waits for screens to settle and takes the rewards that
/// pop up, so that an errand reads as the list of buttons that a player would press.
class HomeHand {
 public:
  explicit HomeHand(Driver& driver) : driver(driver) {}

  void Use(std::string_view widget);
  /// Answers whether the widget was there to be used.
  bool TryUse(std::string_view widget);
  /// Uses it again and again, until the condition no longer holds.
  void UseWhile(const std::function<bool()>& due, std::string_view widget);
  /// Scrolls to the widget first, if it is out of sight.
  void Seek(std::string_view widget);
  /// Closes results and popups and follows tutorials, until the campaign page is at rest or a
  /// battle has begun.
  void ClearScreen();

  Driver& driver;

 private:
  void CollectRewards();
  void Dismiss();
};

}  // namespace vantor
