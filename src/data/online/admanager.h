#pragma once

namespace vantor {

/// The game's side of the advertising service. Rewards never wait for a video, nor depend on it.
///
///     if (admanager* ads = admanager::Instance()) ads->ShowGenericVideoAd();
class admanager {
 public:
  /// None when the device has no advertising service.
  static admanager* Instance();

  /// Shows a full-screen video, and returns at once.
  void ShowGenericVideoAd();
};

}  // namespace vantor
