#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace vantor {

class Driver;
class ScriptLine;

/// What a command works with. The line's command word has been taken.
struct Call {
  Driver& driver;
  ScriptLine& line;
  std::ostream& out;
};

/// One kind of script line.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view summary;
  void (*run)(Call call);
};

std::span<const Command> Commands();

}  // namespace vantor
