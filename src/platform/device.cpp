/*
 * Stands in for a phone's services on a desktop: calls are recorded in `usage` as far as the
 * switches in `services` allow.
 */
#include "platform/device.h"

#include <SDL.h>

#include "platform/log.h"

namespace vantor {

void DesktopDevice::SignIn(std::function<void(bool)> answer) {
  // The user is set before the answer, which runs before this returns, so the callback can already
  // read `SignedInUser`.
  if (services.signIn) user = Account{identifier, ""};
  answer(services.signIn);
}

void DesktopDevice::ShowVideoAd() {
  if (services.advertising) ++usage.videoAds;
}

void DesktopDevice::HapticTick() {
  if (services.haptics) ++usage.hapticTicks;
}

std::optional<std::string> DesktopDevice::CheckAppServices() {
  if (services.appServices) return std::nullopt;
  return "Unavailable";
}

void DesktopDevice::OpenLink(std::string_view url) {
  if (!services.links) return;
  usage.lastLink = url;
  Log::Info("There is no store here to open {}", url);
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
  usage.lastCopied = text;
  // Without SDL's video system the text is only recorded.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
  }
}

}  // namespace vantor
