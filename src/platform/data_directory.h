#pragma once

#include <filesystem>
#include <string>

namespace vantor {

/// The folder that holds one player's saves. It is locked for as long as this object lives, since
/// two games on one folder would overwrite each other's progress.
class DataDirectory {
 public:
  /// Creates and locks the folder; throws a one-line reason if it is unwritable or in use.
  explicit DataDirectory(std::filesystem::path path);
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;
  ~DataDirectory();

  /// "vantor" in the user's data directory.
  static std::filesystem::path DefaultPath();

  std::filesystem::path StoreFile() const { return path / "store.db"; }
  /// The database of the save service when that runs inside the game.
  std::filesystem::path SavesFile() const { return path / "saves.db"; }

  /// 128 random bits in hexadecimal, made on first use and readable by this user only.
  std::string DeviceIdentifier() const;

 private:
  std::filesystem::path path;
  int lock = -1;
};

}  // namespace vantor
