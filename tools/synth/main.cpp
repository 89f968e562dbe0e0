// towerpop_synth: renders one sound recipe into a 16-bit mono WAV file.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "synth/RecipeParser.h"
#include "synth/Renderer.h"
#include "synth/WavFile.h"

namespace {

// Returns 2 for a bad command line, apart from the 1 of a failed render.
int Usage() {
  std::fprintf(stderr, "usage: towerpop_synth [--rate HZ] RECIPE OUTPUT.wav\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int rate = 44100;
  int arg = 1;
  if (argc == 5 && std::string(argv[1]) == "--rate") {
    // Text that is not a number gives 0, which the range check below turns into the usage message.
    rate = std::atoi(argv[2]);
    arg = 3;
  } else if (argc != 3) {
    return Usage();
  }
  if (rate < 8000 || rate > 192000) return Usage();
  const std::string recipePath = argv[arg];
  const std::string outputPath = argv[arg + 1];
  try {
    const auto recipe = synth::RecipeParser::Load(recipePath);
    synth::WavFile::Write(outputPath, rate, synth::Renderer::Render(recipe, rate));
  } catch (const std::exception& error) {
    // Removes the output on any failure, so a build cannot pick up a partial file; one left by an
    // earlier run goes too.
    std::remove(outputPath.c_str());
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
