/*
 * Writes a line for each ended frame, timed from BeginFrame to EndFrame; with an empty file name
 * or a file that does not open, EndFrame writes nothing.
 */
#include "launch/FrameLog.h"

#include <iostream>

FrameLog::FrameLog(const std::string& file) {
  if (file.empty()) return;
  out_.open(file);
  if (!out_) std::cerr << file << ": cannot write the frame log\n";
}

void FrameLog::EndFrame(int frame, const std::string& scene) {
  if (!out_.is_open()) return;
  auto end = std::chrono::steady_clock::now();
  double ms = std::chrono::duration<double, std::milli>(end - begin_).count();
  out_ << frame << ' ' << std::chrono::duration_cast<std::chrono::nanoseconds>(end.time_since_epoch()).count() << ' '
       << ms << ' ' << scene << '\n';
}
