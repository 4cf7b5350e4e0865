/*
 * Chooses the folder in which the game keeps its files and guards it. The constructor tries to
 * create the folder and tests whether it can be written; then it either locks it or copies its
 * files to a scratch folder. From then on files are reached through `workspace`, while `path`
 * stays the folder asked for. A non-empty `unwritable` is both the reason and the flag that a copy
 * is in use.
 */
#include "platform/data_directory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vantor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdentifierBytes = 16;

[[noreturn]] void FailToWrite(const fs::path& path, std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot write to {}: {}", path.string(), reason));
}

std::string RandomIdentifier() {
  std::array<unsigned char, kIdentifierBytes> bytes{};
  if (getentropy(bytes.data(), bytes.size()) != 0) {
    throw std::runtime_error("the system gives no random numbers for a device identifier");
  }
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// After a crash the file is either whole or absent.
void WriteDurably(const fs::path& file, std::string_view text) {
  // The draft lies beside the file, so the rename stays within one file system and replaces the
  // file in one step.
  const fs::path draft = file.string() + ".new";
  const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) FailToWrite(draft, std::strerror(errno));
  // A short write counts as a failure. The sync must come before the rename, or the final name
  // could point at contents that a crash loses.
  const bool written = write(out, text.data(), text.size()) == std::ssize(text) && fsync(out) == 0;
  // `close` may overwrite `errno`, so the reason is kept first.
  const int fault = errno;
  close(out);
  if (!written) FailToWrite(draft, std::strerror(fault));
  fs::rename(draft, file);
  // The rename is itself a change to the folder, which needs its own sync to outlast a power cut.
  if (const int folder = open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

}  // namespace

DataDirectory::DataDirectory(fs::path folder) : path(std::move(folder)), workspace(path) {
  std::error_code error;
  // True only if the folder was made just now, so one that already existed keeps its permissions.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  if (error) {
    unwritable = error.message();
  } else if (access(path.c_str(), W_OK) != 0) {
    unwritable = std::strerror(errno);
  }
  if (IsWritable()) {
    Lock();
  } else {
    CopyToScratch();
  }
}

DataDirectory::~DataDirectory() {
  // Closing the descriptor gives up the lock. With a scratch copy there is none, and `lock` is
  // still -1.
  if (lock >= 0) close(lock);
  std::error_code ignored;
  if (workspace != path) fs::remove_all(workspace, ignored);
}

void DataDirectory::Lock() {
  lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) FailToWrite(path, std::strerror(errno));
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here,
    // just as `CopyToScratch` removes its own folder.
    close(lock);
    throw std::runtime_error(
        fmt::format("another copy of Vantor is already using {}", path.string()));
  }
}

// The index beside a database is made again from its log; the lock belongs to the folder.
void DataDirectory::CopyToScratch() {
  std::string name = fs::temp_directory_path() / "vantor-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) FailToWrite(path, unwritable);
  workspace = name;
  std::error_code error;
  try {
    // A folder that could not be created makes this loop empty, and play starts from an empty
    // scratch folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
      const std::string file = entry.path().filename();
      if (!entry.is_regular_file() || file == "lock" || file.ends_with("-shm")) continue;
      fs::copy_file(entry.path(), workspace / file);
      // The copy takes over the original's permissions, which may be read-only.
      fs::permissions(workspace / file, fs::perms::owner_read | fs::perms::owner_write);
    }
  } catch (const fs::filesystem_error& fault) {
    fs::remove_all(workspace, error);
    throw std::runtime_error(fmt::format("cannot read {}: {}", path.string(), fault.what()));
  }
}

fs::path DataDirectory::DefaultPath() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return fs::path(data) / "vantor";
  }
  if (const char* home = std::getenv("HOME"); home && *home != '\0') {
    return fs::path(home) / ".local/share/vantor";
  }
  throw std::runtime_error("there is no home directory to save in: pass --data-dir");
}

std::string DataDirectory::DeviceIdentifier() const {
  const fs::path file = workspace / "device-id";
  if (!fs::exists(file)) WriteDurably(file, RandomIdentifier() + "\n");

  std::string identifier;
  // The read stops at the newline. A file that cannot be opened leaves the text empty, which fails
  // the length check of 32 digits.
  std::ifstream(file) >> identifier;
  // Making a new one would orphan the player's save without a word.
  if (identifier.size() != 2 * kIdentifierBytes) {
    throw std::runtime_error(fmt::format("{} is unreadable or damaged", file.string()));
  }
  return identifier;
}

}  // namespace vantor
