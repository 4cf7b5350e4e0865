#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace vantor {

class Driver;

/// Boots the driver's game, plays a script and quits. What the script prints goes to `out`. Returns
/// false at the first line that fails, having written it and what was on screen to `err`.
bool PlayScript(Driver& driver, std::istream& script, std::string_view scriptName,
                std::ostream& out, std::ostream& err);

/// Every command with its arguments, a line each.
std::string ScriptHelp();

}  // namespace vantor
