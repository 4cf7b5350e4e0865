#pragma once

#include <cstddef>

/// What the game and the save service say to each other: three URL-encoded form posts.
namespace vantor::protocol {

/// Registers a player.
inline constexpr char kSubmitPath[] = "/api/v1/vantor/submit";
/// Fetches a player's compact save. An empty answer means a new player.
inline constexpr char kGetDataPath[] = "/api/v1/vantor/get-data";
/// Stores a player's compact save.
inline constexpr char kSaveDataPath[] = "/api/v1/vantor/save-data";

inline constexpr char kUid[] = "uid";
inline constexpr char kPlatform[] = "platform";
inline constexpr char kPackage[] = "package";
inline constexpr char kVersion[] = "version";
inline constexpr char kData[] = "data";

inline constexpr char kPlatformKey[] = "android";
inline constexpr char kPackageKey[] = "com.vantor.game";

inline constexpr std::size_t kMaxBodyBytes = 256 * 1024;

}  // namespace vantor::protocol
