/*
 * Resolves plain names to files in one process-wide folder, and reads or replaces them whole.
 * Choose must succeed first: until then FileFor refuses every name, and Read and Replace both go
 * through it. A replacement runs in a strict order: write the temporary file, sync it, rename it
 * over the target, sync the folder, raise OnReplace. Write errors travel up as strings, empty
 * meaning success, and Replace logs them.
 */
#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Replace writes here first; names ending in it are refused so that a file of
// that name cannot be overwritten by the replacement of another.
constexpr const char* kTemporarySuffix = ".partial";

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string WriteAll(int fd, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    // write may take only part of the data: if 4 of 10 bytes go out, the next pass offers the
    // other 6. An interrupted call leaves done unchanged and is repeated.
    ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::strerror(errno);
    done += static_cast<size_t>(n);
  }
  return {};
}

// An empty result means the file is on disk with exactly `contents`.
std::string WriteAndSync(const std::string& file, const std::string& contents) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  std::string error = WriteAll(fd, contents);
  // Synced before Replace renames the file, since otherwise the new name could reach the disk
  // ahead of its contents.
  if (error.empty() && ::fsync(fd) != 0) error = std::strerror(errno);
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  if (!error.empty()) std::remove(file.c_str());
  return error;
}

// Makes the rename itself durable; a folder that cannot be synced still holds the
// new file, so a failure here is not worth failing the replacement.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string& DataFolder::Folder() {
  static std::string folder;
  return folder;
}

const std::string& DataFolder::path() { return Folder(); }

bool DataFolder::Choose(const std::string& dir) {
  if (dir.empty()) {
    Log::Error("there is no folder for the player's data");
    return false;
  }
  std::error_code createError, checkError;
  fs::create_directories(dir, createError);
  // The folder's existence decides, not createError, which only supplies the reason for the log.
  if (!fs::is_directory(dir, checkError)) {
    Log::Error(dir, ": cannot be used as the data folder (",
               createError ? createError.message() : std::string("it is not a folder"), ")");
    return false;
  }
  std::string chosen = fs::path(dir).lexically_normal().string();
  // "data/" keeps its slash when normalised, which FileFor would double; the size test leaves the
  // root "/" whole.
  if (chosen.size() > 1 && chosen.back() == '/') chosen.pop_back();
  Folder() = chosen;
  return true;
}

bool DataFolder::IsPlainName(const std::string& name) {
  // The explicit length 3 puts the NUL character into the refused set, where a plain C string
  // would end. A ".." is refused anywhere, so "a..b" fails too.
  return !name.empty() && name != "." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos && !EndsWith(name, kTemporarySuffix);
}

std::optional<std::string> DataFolder::FileFor(const std::string& name) {
  if (!IsPlainName(name)) {
    Log::Error("\"", name, "\" is not a plain file name of the data folder (no folders, no \"..\")");
    return std::nullopt;
  }
  if (Folder().empty()) {
    Log::Error(name, ": there is no data folder to keep it in");
    return std::nullopt;
  }
  return Folder() + "/" + name;
}

std::optional<std::string> DataFolder::Read(const std::string& name) {
  std::optional<std::string> file = FileFor(name);
  std::error_code ec;
  if (!file || !fs::exists(*file, ec)) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!fs::is_regular_file(*file, ec) || !in) {
    Log::Error(*file, ": cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file inserts nothing, and str() then gives an empty string, distinct from the nullopt
  // of a missing file.
  text << in.rdbuf();
  return text.str();
}

Event<> DataFolder::OnReplace;

bool DataFolder::Replace(const std::string& name, const std::string& contents) {
  std::optional<std::string> file = FileFor(name);
  if (!file) return false;
  // Kept beside the target, because rename cannot move a file across filesystems.
  std::string temporary = *file + kTemporarySuffix;
  std::string error = WriteAndSync(temporary, contents);
  if (error.empty() && std::rename(temporary.c_str(), file->c_str()) != 0) {
    error = std::strerror(errno);
    std::remove(temporary.c_str());
  }
  if (error.empty()) {
    SyncFolder(Folder());
    OnReplace.Raise();
    return true;
  }
  Log::Error(*file, ": cannot be replaced (", error, "); the previous file is kept");
  return false;
}

}  // namespace engine
