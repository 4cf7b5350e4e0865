#include "playtest/commands.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "data/records/player_data.h"
#include "playtest/autoplay.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/pupil.h"
#include "playtest/script_line.h"
#include "playtest/sight.h"

namespace vantor {
namespace {

void Tap(Call call) {
  if (call.line.NextIsQuoted()) return call.driver.Tap(call.line.Text());
  call.driver.Tap(call.line.Point());
}

/// With a file, the picture is taken while the finger is still down, so that what a hold shows is
/// in it.
void Hold(Call call) {
  const std::string widget = call.line.Text();
  const float seconds = call.line.Number();
  if (call.line.AtEnd()) return call.driver.Hold(widget, seconds);
  const std::string picture = call.line.Text();
  call.driver.Hold(widget, seconds, [&call, &picture] { call.driver.Shot(picture); });
}

void Drag(Call call) {
  const Vec2 from = call.line.Point();
  call.driver.Drag(from, call.line.Point());
}

void Until(Call call) {
  const std::string text = call.line.Text();
  call.driver.Until(text, call.line.NumberOr(Driver::kPatienceSeconds));
}

void Expect(Call call) {
  if (!call.driver.Sees(call.line.Text())) call.driver.Fail("no visible label contains that");
}

void Absent(Call call) {
  if (call.driver.Sees(call.line.Text())) call.driver.Fail("a visible label contains that");
}

void ShiftClock(Call call) {
  constexpr std::string_view kUnits = "smhd";
  constexpr Ticks kUnitTicks[] = {kTicksPerSecond, kTicksPerMinute, kTicksPerHour, kTicksPerDay};
  const std::string span = call.line.Text();
  const bool hasSign = span.starts_with('+') || span.starts_with('-');
  const std::size_t unit = hasSign ? kUnits.find(span.back()) : kUnits.npos;
  if (unit == kUnits.npos) throw PlayFailure("a span looks like +90m or -2d");
  const double amount = ParseAmount(std::string_view(span).substr(1, span.size() - 2));
  const auto ticks = static_cast<Ticks>(amount * static_cast<double>(kUnitTicks[unit]));
  call.driver.ShiftClock(span.front() == '-' ? -ticks : ticks);
}

void SwitchNetwork(Call call) {
  const std::string state = call.line.Text();
  if (state != "on" && state != "off") throw PlayFailure("the network is either on or off");
  call.driver.SetNetwork(state == "on");
}

void Look(Call call) {
  const std::vector<std::string> faults = LookFaults();
  if (faults.empty()) return;
  std::string reason = "the screen breaks the look's rules:";
  for (const std::string& fault : faults) reason += "\n  " + fault;
  call.driver.Fail(reason);
}

/// Without a file, the text goes to the output; with one, only its size does.
void PrintOrWrite(Call call, const std::string& text) {
  if (call.line.AtEnd()) {
    call.out << text << '\n';
    return;
  }
  const std::filesystem::path file = call.line.Text();
  std::ofstream(file, std::ios::binary) << text;
  if (!std::ifstream(file)) throw PlayFailure("cannot write " + file.string());
  call.out << fmt::format("{}: {} bytes\n", file.string(), text.size());
}

/// The account's EXP curve as the game's builders check it: one level and its need a line.
std::string ExpNeeds() {
  constexpr int kLevelsListed = 30;
  std::string table;
  for (int level = 0; level < kLevelsListed; ++level) {
    if (level > 0) table += '\n';
    table += fmt::format("{} {}", level, PlayerData::GetMaxEXP(level));
  }
  return table;
}

void Autoplay(Call call) {
  if (IsBattleOver()) call.driver.Fail("no battle is running");
  Autoplayer player(call.driver);
  if (call.line.AtEnd()) return player.Play();
  if (call.line.NextIsQuoted()) return player.PlayUntil(call.line.Text());
  player.Play(call.line.Count());
}

constexpr Command kCommands[] = {
    {"tap", "\"T\" | X Y", "press the widget with that label or name, or a point", Tap},
    {"hold", "\"T\" S [FILE.png]",
     "press it for S seconds; with a file, take a picture before letting go", Hold},
    {"drag", "X1 Y1 X2 Y2", "drag and release, in pixels from the top left", Drag},
    {"scroll", "\"T\"", "drag the list that holds T until T is in view",
     [](Call call) { call.driver.Scroll(call.line.Text()); }},
    {"back", "", "the back key", [](Call call) { call.driver.Back(); }},
    {"type", "\"T\"", "type into the text input tapped last",
     [](Call call) { call.driver.Type(call.line.Text()); }},
    {"wait", "S", "let game seconds pass", [](Call call) { call.driver.Wait(call.line.Number()); }},
    {"until", "\"T\" [S]", "wait until a visible label contains T, 30 seconds at most", Until},
    {"loaded", "", "wait until the loading screen has finished",
     [](Call call) { call.driver.UntilLoaded(); }},
    {"expect", "\"T\"", "a visible label contains T", Expect},
    {"absent", "\"T\"", "no visible label contains T", Absent},
    {"allow", "\"T\"", "logged errors that contain T are expected",
     [](Call call) { call.driver.Allow(call.line.Text()); }},
    {"clock", "+90m", "move the calendar by s, m, h or d; or back, with a minus", ShiftClock},
    {"network", "on | off", "whether the network can be reached", SwitchNetwork},
    {"restart", "", "quit properly and start again", [](Call call) { call.driver.Restart(); }},
    {"kill", "", "drop the game and start again", [](Call call) { call.driver.Kill(); }},
    {"shot", "FILE.png", "write a picture of the screen",
     [](Call call) { call.driver.Shot(call.line.Text()); }},
    {"thumb", "FILE.png", "the same at half the size",
     [](Call call) { call.driver.Shot(call.line.Text(), ShotSize::Half); }},
    {"texts", "", "print the visible labels and the tappable names",
     [](Call call) { call.out << call.driver.Describe(); }},
    {"look", "", "the screen keeps the look's floors: no letters or targets too small", Look},
    {"state", "[FILE]", "print the compact save text, or write it to a file",
     [](Call call) { PrintOrWrite(call, call.driver.State()); }},
    {"dump", "[FILE]", "the same state under its fields' names, indented",
     [](Call call) { PrintOrWrite(call, call.driver.ReadableState()); }},
    {"exp", "[FILE]", "the account EXP needed at levels 0 to 29",
     [](Call call) { PrintOrWrite(call, ExpNeeds()); }},
    {"unlock", "B_N", "unlock that ball as a developer does",
     [](Call call) { call.driver.UnlockBall(call.line.Text()); }},
    {"autoplay", "[N | \"T\"]",
     "play the battle to its end, or N turns of it, or until a visible label contains T", Autoplay},
    {"follow", "", "do as the home's tutorials say, until none is running",
     [](Call call) { FollowTutorials(call.driver); }},
    {"monkey", "N", "N random taps, drags, backs and waits",
     [](Call call) { Monkey(call.driver, call.line.Count()); }},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

}  // namespace vantor
