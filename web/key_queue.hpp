#pragma once

#include <array>
#include <cstddef>

#include "console/key.hpp"

namespace vardek::web {

// The keys pressed in the page and not yet read, oldest first. Fixed in
// size, so that no key press allocates; a key pressed while it is full (a
// long paste, a key held down faster than the screens are drawn) is
// dropped, as a full keyboard buffer dropped it on the PC.
class KeyQueue {
 public:
  static constexpr std::size_t capacity = 64;

  // False when the key was dropped.
  bool push(Key key) {
    if (size_ == capacity) return false;
    keys_[(first_ + size_) % capacity] = key;
    ++size_;
    return true;
  }

  // The oldest key, or an empty key.
  Key pop() {
    if (size_ == 0) return {};
    const Key key = keys_[first_];
    first_ = (first_ + 1) % capacity;
    --size_;
    return key;
  }

  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] bool full() const { return size_ == capacity; }
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  std::array<Key, capacity> keys_{};
  std::size_t first_ = 0;
  std::size_t size_ = 0;
};

}  // namespace vardek::web
