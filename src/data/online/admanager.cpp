/*
 * Passes requests for a video on to the platform's device, and hands out the service only where
 * that device has advertising.
 */
#include "data/online/admanager.h"

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace vantor {
namespace {

Device& TheDevice() { return *Engine::Current().GetPlatform().device; }

}  // namespace

admanager* admanager::Instance() {
  return TheDevice().HasAdvertising() ? &Engine::Service<admanager>() : nullptr;
}

void admanager::ShowGenericVideoAd() { TheDevice().ShowVideoAd(); }

}  // namespace vantor
