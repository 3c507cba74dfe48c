#pragma once

// The program's 1-based arrays. Every index is checked: an index below 1 or beyond the size is a
// programming error that stops the program with a message instead of touching foreign memory.

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace content {

namespace detail {
[[noreturn]] void reportBadIndex(const char* sequenceName, long long index, std::size_t size);
}

template <typename T>
class Seq {
 public:
  Seq() = default;
  Seq(std::initializer_list<T> items) : items_(items) {}
  explicit Seq(std::vector<T> items) : items_(std::move(items)) {}

  // The name appears in the message of a bad index, e.g. "pageClips".
  Seq& named(const char* name) {
    name_ = name;
    return *this;
  }

  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }

  T& operator[](long long index) { return items_[checked(index)]; }
  const T& operator[](long long index) const { return items_[checked(index)]; }

  void append(T item) { items_.push_back(std::move(item)); }
  // Takes out one entry; the later ones move up by one.
  void remove(long long index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }
  void clear() { items_.clear(); }
  // Removes entry `index`; the entries after it move down by one.
  void removeAt(long long index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }
  // Replaces the whole content; the name stays.
  void replace(Seq other) { items_ = std::move(other.items_); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  const std::vector<T>& items() const { return items_; }

  friend bool operator==(const Seq& a, const Seq& b) { return a.items_ == b.items_; }

 private:
  std::size_t checked(long long index) const {
    if (index < 1 || index > static_cast<long long>(items_.size())) {
      detail::reportBadIndex(name_, index, items_.size());
    }
    return static_cast<std::size_t>(index - 1);
  }

  std::vector<T> items_;
  const char* name_ = "sequence";
};

}  // namespace content
