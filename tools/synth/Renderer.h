#pragma once
#include <vector>

#include "synth/Recipe.h"

namespace synth {

// Renders a recipe to mono samples in [-1, 1]: an effect normalised to its peak, a music loop
// to its loudness, with every tail that passes the loop's end mixed over its beginning so that
// the loop repeats without a seam.
class Renderer {
 public:
  static std::vector<float> Render(const Recipe& recipe, double sampleRate);

 private:
  static std::vector<float> RenderEffect(const Recipe& recipe, double sampleRate);
  static std::vector<float> RenderMusic(const Recipe& recipe, double sampleRate);
  static void AddEcho(std::vector<float>& bus, long delay, double feedback);
  static void NormalisePeak(std::vector<float>& samples, double peakDb);
  static void NormaliseLoudness(std::vector<float>& samples, double rmsDb, double ceilingDb);
};

}  // namespace synth
