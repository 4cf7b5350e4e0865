/*
 * Builds the captioned rows of a tool page and ties their buttons to callbacks that the page
 * supplies. AddRow makes the tile and its caption, AddField and AddButton set controls from its
 * right end, and the public methods combine them. A typed number is parsed and then offered to the
 * callback, which may still refuse it; a choice is passed on as an index.
 */
#include "devtools/tool_form.h"

#include <charconv>
#include <optional>

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "devtools/tool_page.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text_input.h"
#include "foundations/kit/kit.h"

namespace vantor {

using namespace kit;

namespace {

constexpr float kRowHeightUnits = 98;
constexpr float kButtonPitchUnits = 190;
constexpr TextStyle kFieldText = kInked.Sized(36).OneLine();

/// None unless all of the text is one number that fits 32 bits.
std::optional<int> ReadWholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that doesn't fit, so "12a" fails the end check below, and
  // 3000000000 comes back as an error. A leading minus is read, but a plus or a space is not.
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

/// Slots count from the row's right end.
UIButton& AddButton(Node& row, const std::string& caption, const char* verb, Hue hue,
                    int slot = 0) {
  // Slot 0 gives -100 and slot 1 gives -290, so buttons 180 wide stand 10 apart.
  const float x = -100 - kButtonPitchUnits * static_cast<float>(slot);
  return Slab(row, fmt::format("{} {}", verb, caption), verb, Right(x, 0, 180, 88), hue);
}

/// The pale box left of a row's button; returns its label.
Label& AddField(Node& row, const std::string& name) {
  Image& box = Panel(row, Right(-392, 0, 380, 88), kCreamWell);
  box.GetNode().SetName(name);
  return Text(box, "", Fill(20, 0, 20, 0), kFieldText);
}

void BuildOption(Node& option) {
  option.Add<Image>(Picture(), Colour::Hex(0xfff3d6));
  Panel(option, {{0, 0}, {1, 0}, {0, 0}, {0, 2}}, Picture(), kInk.WithAlpha(0.25f));
  Text(option, "", Fill(20, 0, 20, 0), kFieldText.Left());
}

}  // namespace

ToolForm::ToolForm(Node& page) : column(Column(page, Fill(), 6)) {}

void ToolForm::Heading(std::string_view text) {
  Text(column, text, Sized(ToolPage::kWidthUnits - 40, 50), kSmall.Tinted(kGold).Left());
}

Node& ToolForm::AddRow(const std::string& caption) {
  Node& row = Panel(column, Sized(ToolPage::kWidthUnits, kRowHeightUnits), kTile).GetNode();
  Text(row, caption, Fill(28, 0, 220, 6), kBody.Sized(36).Left().OneLine());
  return row;
}

CheckBox& ToolForm::Switch(const std::string& caption) {
  return Toggle(AddRow(caption), caption, Right(-100, 0, 176, 88));
}

void ToolForm::Number(const std::string& caption, const char* verb,
                      std::function<bool(int)> apply) {
  Node& row = AddRow(caption);
  Label& label = AddField(row, caption);
  // AddField returns the label, whose parent is the box; the input goes on the box.
  auto& input = label.GetNode().Parent()->Add<TextInput>(label, "number");
  AddButton(row, caption, verb, Hue::Green).SetUpEvent(input, [&input, apply] {
    // An empty field is passed over without a toast.
    if (input.Text().empty()) return;
    const std::optional<int> number = ReadWholeNumber(input.Text());
    // A number that `apply` refuses gets the same answer as text that is no number; for the latter
    // `apply` isn't called.
    Toast(number && apply(*number) ? "Done" : "Not a valid number");
  });
}

DropDown& ToolForm::Choice(const std::string& caption, std::span<const BallType> kinds,
                           std::function<void(int)> confirm) {
  std::vector<std::string> options;
  // The options keep the order of `kinds`, so the list's value is also an index into the caller's
  // span.
  for (const BallType kind : kinds) {
    options.push_back(
        fmt::format("{} {}", NameOf(kind), DataConstants::BallData().GetBall(kind).Name));
  }
  Node& row = AddRow(caption);
  Label& label = AddField(row, caption).SetAlign(Align::Left);
  // The right margin grows from 20 to 64 to keep the text off the arrow.
  Fill(20, 0, 64, 0).ApplyTo(label.GetNode());
  Node& box = *label.GetNode().Parent();
  Icon(box, "ui/icons/arrow_down", Right(-36, 0, 44));
  auto& list = box.Add<DropDown>(label, std::move(options), Template{"Option", BuildOption});
  // Without `confirm` there is no button, and the caller reads the returned list when it needs the
  // choice.
  if (confirm) {
    AddButton(row, caption, "Set", Hue::Green).SetUpEvent(list, [&list, confirm] {
      confirm(list.Value());
      Toast("Done");
    });
  }
  return list;
}

void ToolForm::Buttons(const std::string& caption, std::initializer_list<Action> actions) {
  Node& row = AddRow(caption);
  // Slots run from the right but actions read from the left, so of two the first gets slot 1 and
  // the second slot 0.
  int slot = static_cast<int>(actions.size());
  for (const Action& action : actions) {
    // `run` is copied, because the list of actions is gone by the time the button is pressed.
    AddButton(row, caption, action.verb, action.hue, --slot).SetUpEvent(row, [run = action.run] {
      run();
      Toast("Done");
    });
  }
}

}  // namespace vantor
