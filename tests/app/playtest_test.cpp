/*
 * Tests the playtest driver and its script language on a running game. The Playtest cases lay a
 * sheet over the game, put buttons on it that write their node's name to `clicked`, and check what
 * the driver sees, reaches, scrolls to and holds. The Script cases pass lines of text to
 * PlayScript() and examine its files, output and errors.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/virtual_list.h"
#include "playtest/commands.h"
#include "playtest/game_fixture.h"
#include "playtest/script.h"
#include "playtest/script_line.h"
#include "playtest/sight.h"
#include "support/temporary_directory.h"

namespace vantor {
namespace {

using testing::HasSubstr;

/// The driver, tried on a sheet of its own that lies over the whole game.
class Playtest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    sheet = Scene::Current().Create("Sheet");
    // Keeps the sheet alive when the game below it changes scenes.
    sheet->KeepAcrossScenes();
    sheet->Add<Canvas>(9999, SortingLayer::Tutorial);
    // Stops a touch that misses the test's own widgets from reaching the game underneath.
    sheet->Add<TouchBlocker>();
  }

  void MakeButton(Node& node, std::string_view text) {
    node.SetSize({400, 200});
    node.AddChild("Caption").Add<Label>(text);
    // The name is read at the click and not when connecting, so rows that a list renames later
    // still report their current name.
    node.Add<Button>().clicked.Connect(node, [this, &node] { clicked = node.Name(); });
  }

  Ref<Node> sheet;
  std::string clicked;
};

TEST_F(Playtest, TapsOnlyWhatAFingerCanReach) {
  MakeButton(sheet->AddChild("Wanted"), "<color=#ff0000>PRESS</color> ME");
  Node& cover = sheet->AddChild("Cover");
  // The cover is higher than the button but only 300 wide against 400, which leaves a strip of 50
  // free on either side.
  cover.SetSize({300, 300});
  cover.Add<TouchBlocker>();
  Tap("PRESS ME");
  EXPECT_EQ(clicked, "Wanted") << "by the edge that sticks out";

  // Now the cover is larger both ways, so no point of the button can be touched. Its text still
  // counts as seen, because sight and reach are judged separately.
  cover.SetSize({500, 300});
  EXPECT_THROW(Tap("Wanted"), PlayFailure);
  EXPECT_TRUE(Sees("PRESS ME"));
  sheet->Add<FadeGroup>(0.f);
  EXPECT_FALSE(Sees("PRESS ME"));
}

TEST_F(Playtest, ScrollsToRowsThatDoNotExistYet) {
  Node& view = sheet->AddChild("List");
  view.SetSize({800, 900});
  view.Add<ClipMask>();
  const Template row{"Row", [this](Node& node) { MakeButton(node, ""); }};
  auto& list = view.Add<VirtualList>(ScrollView::AddTo(view), 300.f, row);
  list.SetFiller([](Node& node, int index) { node.SetName(fmt::format("Row {}", index)); });
  // Twelve rows of 300 make 3600 in a view 900 high. About three show at a time, so rows 11, 0 and
  // 6 are each out of sight when their turn comes.
  list.Reload(12);

  for (const std::string name : {"Row 11", "Row 0", "Row 6"}) {
    EXPECT_FALSE(CanTap(name));
    Scroll(name);
    // Scrolling passes over the buttons and must not press the row that it brings into view.
    EXPECT_NE(clicked, name);
    Tap(name);
    EXPECT_EQ(clicked, name);
  }
  // The rows run from 0 to 11, so the search has to give up at the end of the list.
  EXPECT_THROW(Scroll("Row 12"), PlayFailure);
}

TEST_F(Playtest, AHoldWithAPictureTakesItBeforeLettingGo) {
  Node& button = sheet->AddChild("Info");
  MakeButton(button, "");
  Label& caption = *button.GetInChildren<Label>();
  auto& touch = *button.Get<Button>();
  touch.pressed.Connect(button, [&caption] { caption.SetText("READING"); });
  touch.released.Connect(button, [&caption] { caption.SetText("LET GO"); });

  bool readWhileHeld = false;
  // The callback runs while the finger is still down, so it must see the text set by `pressed`,
  // not the one set by `released`.
  Hold("Info", 0.5f, [this, &readWhileHeld] { readWhileHeld = Sees("READING"); });
  EXPECT_TRUE(readWhileHeld);
  EXPECT_TRUE(Sees("LET GO"));

  const TemporaryDirectory folder;
  const std::filesystem::path picture = folder / "held.png";
  ScriptLine line(fmt::format("hold \"Info\" 0.5 \"{}\"", picture.string()));
  // Takes the command's name off the line, which leaves the target, the time and the picture for
  // run() to read.
  const std::string command = line.Text();
  std::ostringstream out;
  std::ranges::find(Commands(), command, &Command::name)->run({*this, line, out});
  EXPECT_GT(std::filesystem::file_size(picture), 0);
  EXPECT_TRUE(Sees("LET GO"));
}

TEST_F(Playtest, KeepsTheCalendarAcrossAKillAndReportsOnlyErrorsNotAllowed) {
  Wait(1);
  ShiftClock(kTicksPerDay);
  Kill();
  // The day's 86400 seconds and the one second waited make 86401, and the kill must lose neither.
  EXPECT_NEAR(Engine::Current().GetPlatform().clock->SecondsSince(options.date), 86401, 0.01);

  // Allowed errors are matched by a part of their text: "an expected fault" contains this word and
  // is dropped, while "a surprise" is still reported.
  Allow("expected");
  Log::Error("an expected fault");
  Log::Error("a surprise");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("a surprise"));
}

TEST_F(Playtest, FindsLettersAndTargetsBelowTheLooksFloors) {
  MakeButton(sheet->AddChild("Roomy"), "Fine");
  EXPECT_THAT(LookFaults(), testing::IsEmpty());

  Node& note = sheet->AddChild("Note");
  note.SetSize({400, 100});
  note.Add<Label>("Tiny print", 24);
  Node& narrow = sheet->AddChild("Narrow");
  narrow.SetAnchoredPosition({0, -300});
  // The caption is empty, so that only the size of this button can be at fault.
  MakeButton(narrow, "");
  // Set after MakeButton(), which would otherwise put the size back to 400 by 200.
  narrow.SetSize({400, 60});
  EXPECT_THAT(LookFaults(), testing::UnorderedElementsAre(HasSubstr("\"Tiny print\" is drawn 24"),
                                                          HasSubstr("\"Narrow\" is 400 x 60")));
}

TEST(Script, WritesTheStateInBothFormsAndUnlocksABall) {
  const TemporaryDirectory folder;
  Driver driver;
  driver.options.noTutorial = true;
  std::istringstream script(fmt::format("loaded\nunlock \"B_7\"\nstate \"{}\"\ndump \"{}\"\nexp\n",
                                        (folder / "save.json").string(),
                                        (folder / "state.json").string()));
  std::ostringstream out, err;
  ASSERT_TRUE(PlayScript(driver, script, "tools", out, err)) << err.str();
  // The line breaks pin the start of a row. Without them "0 1000" would also match the end of a
  // row such as "10 1000".
  EXPECT_THAT(out.str(),
              testing::AllOf(HasSubstr("save.json: "), HasSubstr(" bytes"),
                             HasSubstr("\n0 1000\n1 1050\n"), HasSubstr("\n29 43050\n")));

  std::ifstream save(folder / "save.json");
  const std::string compact{std::istreambuf_iterator<char>(save), {}};
  EXPECT_THAT(compact, testing::StartsWith("{"));
  EXPECT_THAT(compact, HasSubstr(R"({"t":8,"s":1,)")) << "B_7 is unlocked";
  std::ifstream dump(folder / "state.json");
  const std::string readable{std::istreambuf_iterator<char>(dump), {}};
  EXPECT_THAT(readable, HasSubstr("\n  \"ZoneState\": {\n"));
  // The readable form shows stars in place of this value.
  EXPECT_THAT(readable, HasSubstr("\"CurrentIDSigned\": \"****\""));
}

TEST(Script, FailsAtTheFirstBadLineAndSaysWhy) {
  // Each pair is a bad line and a part of the reason it must be refused with. "clock 90m" lacks a
  // sign, whereas the "clock -1.5h" put before each case is accepted.
  const std::pair<std::string, std::string> cases[] = {
      {"expect \"No such text\"", "no visible label"},
      {"until \"No such text\" 0.1", "within 0.1 seconds"},
      {"tap \"No such widget\"", "no finger can reach"},
      {"tap 10", "missing"},
      {"wait soon", "not a number"},
      {"back twice", "usage"},
      {"clock 90m", "+90m"},
      {"expect \"open", "not closed"},
      {"jump", "no command"},
      {"unlock \"B_99\"", "not a kind of ball"},
  };
  for (const auto& [line, reason] : cases) {
    Driver driver;
    std::istringstream script("# A comment.\nclock -1.5h  # Another.\n" + line + "\ntexts\n");
    std::ostringstream out, err;
    EXPECT_FALSE(PlayScript(driver, script, "case", out, err));
    EXPECT_THAT(err.str(), testing::AllOf(HasSubstr("case:3: " + line), HasSubstr(reason)));
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace vantor
