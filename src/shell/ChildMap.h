#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Numbered children of a screen element, in the order they were added (child
// order). A number no child carries, or one added twice, is a fault in the scene.
template <class T>
class ChildMap {
 public:
  using Entry = std::pair<int, T*>;

  void Add(int number, T* value) {
    if (Find(number)) throw std::runtime_error("two children are numbered " + std::to_string(number));
    entries_.emplace_back(number, value);
  }
  T* at(int number) const {
    if (T* const* found = Find(number)) return *found;
    throw std::runtime_error("no child is numbered " + std::to_string(number));
  }
  T* operator[](int number) const { return at(number); }
  // A component's child enumeration (ROOT::ICON) names the number.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  T* operator[](E number) const {
    return at(static_cast<int>(number));
  }
  bool contains(int number) const { return Find(number) != nullptr; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  T* const* Find(int number) const {
    for (const auto& e : entries_)
      if (e.first == number) return &e.second;
    return nullptr;
  }

  std::vector<Entry> entries_;
};
