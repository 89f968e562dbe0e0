#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// The player's data folder: the settings store and the small state files of the
// platform services. Files are addressed by plain names ("signin.json"); a name
// with a path separator or ".." is refused, so nothing reaches outside the folder.
class DataFolder {
 public:
  // Uses `dir` (the --data-dir option, or the backend's folder for the player's
  // data), creating it when missing. False, logged, when it is empty or unusable.
  static bool Choose(const std::string& dir);
  // The chosen folder, empty before Choose succeeds.
  static const std::string& path();

  // The whole file, or nothing when it does not exist (silently: a first run) or
  // cannot be read (logged).
  static std::optional<std::string> Read(const std::string& name);
  // Replaces the file so that a crash leaves the old file or the new one, never a
  // mix: the text goes to a temporary file that is flushed to disk and renamed
  // over the old one. False, logged, when it fails; the old file is then kept.
  static bool Replace(const std::string& name, const std::string& contents);
  // Raised after each successful Replace, for a platform whose files need saving
  // elsewhere (the browser's storage; the settings store has its own PlayerPrefs::OnCommit).
  static Event<> OnReplace;

  static bool IsPlainName(const std::string& name);

 private:
  static std::string& Folder();
  static std::optional<std::string> FileFor(const std::string& name);
};

}  // namespace engine
