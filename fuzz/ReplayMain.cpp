#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The fuzz target as a plain program: feeds it every file of the folders (or the
// files) given, as the fuzzer would, and fails if none was given or found. A crash
// or a sanitizer report ends the run as it would end a fuzzer's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Feed(const std::filesystem::path& file, int& fed) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ++fed;
}

}  // namespace

int main(int argc, char** argv) {
  int fed = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) Feed(entry.path(), fed);
    } else if (std::filesystem::is_regular_file(path)) {
      Feed(path, fed);
    }
  }
  std::printf("%d input(s) replayed\n", fed);
  return fed > 0 ? 0 : 1;
}
