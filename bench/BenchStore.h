#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"

// A settings store in a fresh folder of the system's temporary folder, on a real
// file, removed when the benchmark ends.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "towerpop-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) folder_ = buffer.data();
    engine::PlayerPrefs::Open(folder_);
  }
  ~BenchStore() {
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;
  bool ok() const { return engine::PlayerPrefs::IsPersistent(); }

 private:
  std::string folder_;
};
