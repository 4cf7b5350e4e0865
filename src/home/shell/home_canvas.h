#pragma once

namespace vantor {

/// The pages of the home screen, from left to right.
enum HomePage : int { kShopPage, kBallsPage, kCampaignPage, kAbilityPage, kSettingsPage };
inline constexpr int kHomePageCount = 5;

/// Every page is as large as the screen, and lies under the two bars.
inline constexpr float kTopBarUnits = 130;
inline constexpr float kTabBarUnits = 170;

/// What fills one page of the home screen. The home shows the page while any of it is in view, and
/// lets it take touches while it is the current one.
class IHomeCanvas {
 public:
  virtual ~IHomeCanvas() = default;

  virtual int GetIndex() const = 0;
  /// It has been chosen, perhaps while it was the current page already.
  virtual void OnChanger() = 0;
  /// A swipe has brought its edge into view.
  virtual void Preview() {}
  /// Another page has been chosen, or the home has closed.
  virtual void Disable() = 0;
};

}  // namespace vantor
