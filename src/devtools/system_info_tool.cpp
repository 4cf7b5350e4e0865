#include "devtools/system_info_tool.h"

#include "engine/engine.h"
#include "foundations/kit/kit.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace vantor {

using namespace kit;

namespace {

Device& ThisDevice() { return *Engine::Current().GetPlatform().device; }

/// The identifier is also the save's credential, so only enough shows to tell two devices apart.
std::string Masked(const std::string& identifier) {
  const std::size_t shown = std::min<std::size_t>(4, identifier.size() / 4);
  return "********" + identifier.substr(identifier.size() - shown);
}

void EventCopy() {
  ThisDevice().CopyToClipboard(ThisDevice().Identifier());
  Toast("Copied");
}

}  // namespace

void BuildSystemInfoTool(Node& strip) {
  Text(strip, "ANDROID_ID: " + Masked(ThisDevice().Identifier()), Fill(10, 0, 220, 0),
       kBody.Sized(36).Tinted(kMist).Left().OneLine());
  Slab(strip, "Copy", "Copy", Right(-100, 0, 200, 90), Hue::Blue).SetUpEvent(strip, EventCopy);
}

}  // namespace vantor
