#pragma once

#include <functional>
#include <string>

namespace vantor {

/// The adapter to the platform's sign-in service.
struct SignInControl {
  /// Asks the platform to sign the player in, and answers whether it did.
  static void InitSignIn(std::function<void(bool)> answer);

  /// The platform user's id; for a guest, the device's identifier.
  static std::string GetUserId();
  /// Empty for a guest.
  static std::string GetUserName();
  /// The platform knows its users by their id alone. Empty for a guest.
  static std::string GetUserEmail();
};

}  // namespace vantor
