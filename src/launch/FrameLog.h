#pragma once
#include <chrono>
#include <fstream>
#include <string>

// One line per frame for the start-up benchmark (bench/side_by_side.py): the
// frame's number, when it ended on the steady clock (nanoseconds, the clock the
// benchmark reads its own start time from), how long it took in milliseconds, and
// the scene it ended in. Inert without a file.
class FrameLog {
 public:
  explicit FrameLog(const std::string& file);

  void BeginFrame() { begin_ = std::chrono::steady_clock::now(); }
  void EndFrame(int frame, const std::string& scene);

 private:
  std::ofstream out_;
  std::chrono::steady_clock::time_point begin_;
};
