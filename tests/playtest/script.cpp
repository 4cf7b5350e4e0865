/*
 * Plays a script line by line: each line is split into words, its first word is looked up in the
 * command table, and the command takes its arguments from the rest. After every line the game's
 * log is checked, so that an error is blamed on the line that brought it out. Failures travel as
 * exceptions to `PlayScript`, which alone reports them.
 */
#include "playtest/script.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <istream>
#include <ostream>

#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/script_line.h"

namespace vantor {
namespace {

void RunLine(Driver& driver, std::string_view text, std::ostream& out) {
  ScriptLine line(text);
  // True for blank lines and for those that hold only a comment.
  if (line.AtEnd()) return;
  const std::string name = line.Text();
  const auto commands = Commands();
  const auto command = std::ranges::find(commands, name, &Command::name);
  if (command == commands.end()) throw PlayFailure(fmt::format("no command is called {}", name));
  command->run({driver, line, out});
  // Only the command knows how many words it takes, so leftovers come to light after it has run,
  // and its effects stand.
  if (!line.AtEnd()) throw PlayFailure(fmt::format("usage: {} {}", name, command->arguments));
}

void RequireCleanLog(Driver& driver) {
  const auto errors = driver.TakeErrors();
  if (errors.empty()) return;
  driver.Fail(fmt::format("the game logged: {}", fmt::join(errors, "\n  and: ")));
}

}  // namespace

bool PlayScript(Driver& driver, std::istream& script, std::string_view scriptName,
                std::ostream& out, std::ostream& err) {
  // Kept up to date before each stage, so that the handler below can say where an exception came
  // from, even one from `Boot`.
  std::string place = fmt::format("{}: at the start", scriptName);
  try {
    driver.Boot();
    int number = 0;
    for (std::string text; std::getline(script, text);) {
      // Blank lines and comments are counted too, so the number matches the line in the file.
      place = fmt::format("{}:{}: {}", scriptName, ++number, text);
      RunLine(driver, text, out);
      RequireCleanLog(driver);
    }
    place = fmt::format("{}: at the end", scriptName);
    // Quitting is part of the script: an error logged on the way out fails it as well.
    driver.Quit();
    RequireCleanLog(driver);
    return true;
  } catch (const std::exception& failure) {
    err << place << "\n  " << failure.what() << '\n';
    // When a command throws, the log check after it is skipped, so what the game logged during
    // that line is written here.
    for (const std::string& error : driver.TakeErrors()) err << "  logged: " << error << '\n';
    return false;
  }
}

std::string ScriptHelp() {
  std::string help = "Script lines:\n";
  for (const Command& command : Commands()) {
    // The name and arguments are joined first, so that the padding to 28 columns covers both and
    // the summaries line up.
    help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments),
                        command.summary);
  }
  return help;
}

}  // namespace vantor
