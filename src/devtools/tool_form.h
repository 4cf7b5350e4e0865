#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "data/kinds/ball_type.h"
#include "foundations/kit/style.h"

namespace vantor {

class CheckBox;
class DropDown;
class Node;

/// Builds a page of the developer panel as a column of captioned rows. Scripts find a row's field
/// or switch by its caption, and its button by the verb and the caption: "Zone", "Set Zone".
class ToolForm {
 public:
  struct Action {
    const char* verb;
    kit::Hue hue;
    std::function<void()> run;
  };

  explicit ToolForm(Node& page);

  void Heading(std::string_view text);
  CheckBox& Switch(const std::string& caption);
  /// A field and its button. `apply` gets the whole number typed, and says whether it took it;
  /// any other text is ignored.
  void Number(const std::string& caption, const char* verb, std::function<bool(int)> apply);
  /// A drop-down of kinds; `confirm`, if given, gets a button and the chosen kind's index.
  DropDown& Choice(const std::string& caption, std::span<const BallType> kinds,
                   std::function<void(int)> confirm = {});
  /// One button or two.
  void Buttons(const std::string& caption, std::initializer_list<Action> actions);

 private:
  Node& AddRow(const std::string& caption);

  Node& column;
};

}  // namespace vantor
