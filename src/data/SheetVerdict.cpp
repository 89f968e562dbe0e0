#include "data/SheetVerdict.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/GlobalData.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"

namespace {

constexpr const char* kSound = "sound ";

// FNV-1a, 64 bits: a digest against accidents (a sheet edited after the build), which
// is all it needs to be: a player who edits the sheets can as well edit the verdict.
void Mix(std::uint64_t& hash, const std::string& bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  hash = (hash ^ 0xffu) * 1099511628211ull;  // ends each piece, so pieces cannot shift
}

}  // namespace

std::string SheetVerdict::Digest() {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char* sheet : GlobalData::SheetFiles()) {
    Mix(hash, sheet);
    auto text = engine::Resources::Load<engine::TextAsset>(sheet);
    Mix(hash, text ? text->text : std::string("(missing)"));
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

bool SheetVerdict::Vouches() {
  if (!engine::Resources::FindFile(path, {"txt"})) return false;  // a build without one
  auto verdict = engine::Resources::Load<engine::TextAsset>(path);
  return verdict && verdict->text == kSound + Digest() + "\n";
}

std::vector<std::string> SheetVerdict::Write(const std::string& file) {
  std::vector<std::string> problems = GlobalData::ValidateSheets();
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (!problems.empty()) return problems;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  std::ofstream out(file);
  out << kSound << Digest() << "\n";
  if (!out) problems.push_back(file + ": cannot be written");
  return problems;
}
