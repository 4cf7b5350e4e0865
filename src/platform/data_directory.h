#pragma once

#include <filesystem>
#include <string>

namespace vantor {

/// The folder that holds one player's saves. It is locked for as long as this object lives, since
/// two games on one folder would overwrite each other's progress.
///
/// A folder that cannot be written is left as it is: what it holds is copied to a private scratch
/// folder, where the game plays on, and which goes when this object does.
class DataDirectory {
 public:
  /// Creates and locks the folder, or copies one that cannot be written. Throws a one-line reason
  /// if it is in use, or if there is nowhere to copy it.
  explicit DataDirectory(std::filesystem::path path);
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;
  ~DataDirectory();

  /// "vantor" in the user's data directory.
  static std::filesystem::path DefaultPath();

  /// The folder asked for.
  const std::filesystem::path& Path() const { return path; }
  bool IsWritable() const { return unwritable.empty(); }
  /// Why the folder asked for cannot be written; empty when it can.
  const std::string& WhyUnwritable() const { return unwritable; }

  std::filesystem::path StoreFile() const { return workspace / "store.db"; }
  /// The database of the save service when that runs inside the game.
  std::filesystem::path SavesFile() const { return workspace / "saves.db"; }

  /// 128 random bits in hexadecimal, made on first use and readable by this user only.
  std::string DeviceIdentifier() const;

 private:
  void Lock();
  void CopyToScratch();

  std::filesystem::path path;
  /// Where the files are used: the folder itself, or its copy.
  std::filesystem::path workspace;
  int lock = -1;
  std::string unwritable;
};

}  // namespace vantor
