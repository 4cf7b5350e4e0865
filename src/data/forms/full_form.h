#pragma once

#include <string>

namespace vantor {

struct GameData;

/// The state as JSON under its fields' own names. The ball collection and the packs are only
/// referred to, so this is a record for people to read, not a save to load.
std::string ToFullJson(const GameData& data);
/// The same for people to read, two spaces to a level and a value to a line, without the id.
std::string ToIndentedJson(const GameData& data);

}  // namespace vantor
