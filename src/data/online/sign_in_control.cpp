/*
 * Wraps the device's sign-in so that callers need not deal with a missing user. The id falls back
 * to the device's own identifier, while name and email fall back to an empty account.
 */
#include "data/online/sign_in_control.h"

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace vantor {
namespace {

Device& TheDevice() { return *Engine::Current().GetPlatform().device; }
Account UserOrNobody() { return TheDevice().SignedInUser().value_or(Account{}); }

}  // namespace

void SignInControl::InitSignIn(std::function<void(bool)> answer) {
  TheDevice().SignIn(std::move(answer));
}

std::string SignInControl::GetUserId() {
  const std::optional<Account> user = TheDevice().SignedInUser();
  return user ? user->id : TheDevice().Identifier();
}

std::string SignInControl::GetUserName() { return UserOrNobody().name; }
std::string SignInControl::GetUserEmail() { return UserOrNobody().id; }

}  // namespace vantor
