#pragma once
#include <vector>

namespace engine {

// Channel numbers handed to sources: a released one is reused before the pool grows.
class ChannelPool {
 public:
  int Acquire() {
    if (!free_.empty()) {
      int channel = free_.back();
      free_.pop_back();
      return channel;
    }
    return size_++;
  }
  void Release(int channel) { free_.push_back(channel); }
  int size() const { return size_; }

 private:
  std::vector<int> free_;
  int size_ = 0;
};

}  // namespace engine
