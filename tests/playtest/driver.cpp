#include "playtest/driver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "platform/asset_directory.h"
#include "platform/device.h"
#include "platform/network.h"
#include "playtest/autoplay.h"
#include "playtest/player_state.h"
#include "playtest/scrolling.h"
#include "playtest/sight.h"

namespace vantor {
namespace {

using Kind = InputEvent::Kind;

/// Far enough that no restart plays as another small seed would.
constexpr std::uint64_t kSeedStride = 1'000'003;

bool Contains(std::string_view whole, std::string_view part) {
  return whole.find(part) != std::string_view::npos;
}

InputEvent EventOf(Kind kind, Vec2 point = {0, 0}, std::string_view text = {}) {
  return {.kind = kind, .x = point.x, .y = point.y, .text = std::string(text)};
}

}  // namespace

void Driver::Boot() {
  game.reset();
  lastProgress.reset();
  stillSeconds = 0;
  if (!clock) clock = std::make_shared<ManualClock>(options.date);
  Platform platform = options.platform;
  platform.clock = clock;
  // A restart must not deal the same luck again.
  platform.seed += starts++ * kSeedStride;
  if (platform.assetDirectory.empty()) platform.assetDirectory = FindAssetDirectory();

  GameOptions gameOptions = options.game;
  // Frames come faster than real time, so each gives a real server a real frame to answer in.
  gameOptions.serverWait = std::chrono::milliseconds(std::max(1000 / options.fps, 1));
  if (gameOptions.dataDirectory.empty()) {
    if (!scratch) scratch.emplace();
    gameOptions.dataDirectory = scratch->Path();
  }
  game = std::make_unique<Game>(std::move(platform), gameOptions);
  if (options.noSignIn) RefuseSignIn();
  if (options.save && starts == 1) PlantSave(*options.save);
  SetNetwork(networkReachable);
}

void Driver::RefuseSignIn() {
  auto* desktop = dynamic_cast<DesktopDevice*>(game->GetEngine().GetPlatform().device.get());
  if (!desktop) throw PlayFailure("only the desktop's own device can refuse a sign-in");
  desktop->services.signIn = false;
}

void Driver::Quit() {
  if (game) game->GetEngine().Quit();
  game.reset();
}

void Driver::Restart() {
  Quit();
  Boot();
}

void Driver::Step() {
  RequireRunning();
  if (options.noTutorial) SkipTutorialsWhileLoading();
  clock->Advance(kTicksPerSecond / options.fps);
  const auto step = [this] { game->GetEngine().Step(1.f / static_cast<float>(options.fps)); };
  if (options.frame) {
    options.frame(step);
  } else {
    step();
  }
  if (game->GetEngine().IsQuitRequested()) {
    Quit();
    return;
  }
  WatchForStandstill();
}

void Driver::WatchForStandstill() {
  const auto progress = BattleProgressOnItsOwn();
  const bool moved = !progress || progress != lastProgress;
  lastProgress = progress;
  stillSeconds = moved ? 0 : stillSeconds + 1.f / static_cast<float>(options.fps);
  if (stillSeconds > kStandstillSeconds) Fail("the battle has stopped moving");
}

void Driver::Wait(float seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view text, float seconds) {
  if (WaitFor([&] { return Sees(text); }, seconds)) return;
  Fail(fmt::format("no label with \"{}\" showed within {} seconds", text, seconds));
}

void Driver::UntilLoaded() {
  RequireRunning();
  if (!WaitFor(HasLoaded)) Fail("the game did not finish loading");
}

void Driver::SetNetwork(bool reachable) {
  networkReachable = reachable;
  if (game) game->GetEngine().GetPlatform().network->SetConnected(reachable);
}

void Driver::Hold(std::string_view widget, float seconds, const std::function<void()>& whileHeld) {
  RequireRunning();
  const auto point = FindWidget(widget);
  if (!point) Fail(fmt::format("no finger can reach a widget \"{}\"", widget));
  Hold(WorldToScreen(*point), seconds, whileHeld);
}

void Driver::Hold(Vec2 point, float seconds, const std::function<void()>& whileHeld) {
  Press(point);
  Wait(seconds);
  if (whileHeld) whileHeld();
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Driver::Scroll(std::string_view target) {
  RequireRunning();
  if (!ScrollIntoView(*this, target)) Fail(fmt::format("no list in reach holds \"{}\"", target));
}

void Driver::Back() { Send(EventOf(Kind::Back)); }

void Driver::Type(std::string_view text) { Send(EventOf(Kind::Text, finger, text)); }

void Driver::Press(Vec2 point) {
  finger = point;
  Send(EventOf(Kind::Press, finger));
}

void Driver::MoveTo(Vec2 point, float seconds) {
  const Vec2 from = finger;
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    finger = glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames));
    Send(EventOf(Kind::Move, finger));
  }
}

void Driver::Release() { Send(EventOf(Kind::Release, finger)); }

bool Driver::Sees(std::string_view text) const {
  RequireRunning();
  return std::ranges::any_of(VisibleTexts(),
                             [&](const auto& seen) { return Contains(seen, text); });
}

bool Driver::CanTap(std::string_view widget) const {
  RequireRunning();
  return FindWidget(widget).has_value();
}

std::string Driver::Describe() const {
  if (!game) return "The game is not running.\n";
  std::string description = "labels:";
  for (std::string text : VisibleTexts()) {
    for (std::size_t at; (at = text.find('\n')) != text.npos;) text.replace(at, 1, "\\n");
    description += fmt::format(" \"{}\"", text);
  }
  description += "\ntappable:";
  for (const Reach& reach : ReachableWidgets()) {
    description += fmt::format(" \"{}\"", reach.widget->Name());
  }
  return description + '\n' + DescribeBattle();
}

std::string Driver::State() const {
  RequireRunning();
  return CompactState();
}

std::string Driver::ReadableState() const {
  RequireRunning();
  return vantor::ReadableState();
}

void Driver::UnlockBall(std::string_view kind) {
  RequireRunning();
  vantor::UnlockBall(kind);
  Step();
}

void Driver::Shot(const std::filesystem::path& file, ShotSize size) {
  RequireRunning();
  SaveScreenshot(file, size);
}

void Driver::Allow(std::string text) { allowed.push_back(std::move(text)); }

std::vector<std::string> Driver::TakeErrors() { return std::exchange(errors, {}); }

void Driver::Fail(std::string_view reason) const {
  throw PlayFailure(fmt::format("{}\n{}", reason, Describe()));
}

void Driver::RequireRunning() const {
  if (!game) throw PlayFailure("the game has quit");
}

void Driver::Send(InputEvent event) {
  RequireRunning();
  Input::Current().Queue(std::move(event));
  Step();
}

void Driver::OnLog(LogLevel level, std::string_view line) {
  const auto names = [line](const std::string& text) { return Contains(line, text); };
  if (level == LogLevel::Error && std::ranges::none_of(allowed, names)) errors.emplace_back(line);
}

int Driver::FramesIn(float seconds) const {
  return static_cast<int>(std::lround(seconds * static_cast<float>(options.fps)));
}

}  // namespace vantor
