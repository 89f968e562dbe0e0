#pragma once
#include <string>

// Walks the game through every scene of the scene list, for the benchmark: once
// the active scene has run `frames` frames (however it got there: a scene that
// moves on by itself, as the logo does, is followed), the scene after it in the
// list is loaded; after the last one the one before it again, as a player comes
// back from the last screen, and then the run ends. Inert with 0 frames.
class SceneTour {
 public:
  explicit SceneTour(int frames) : frames_(frames) {}

  // Call after each frame; true when the tour is over.
  bool AfterFrame();

 private:
  int frames_;
  std::string scene_;
  int framesInScene_ = 0;
  bool back_ = false;  // on the way back from the last scene
};
