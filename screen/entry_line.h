#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "estimate/line_estimate.h"

namespace wheelbase {

// The text typed in the last line entry: at most what the estimate reads of a line.
class EntryLine {
 public:
  static constexpr std::size_t Capacity = LineEstimate::LineLimit;

  void clear() { length_ = 0; }
  bool full() const { return length_ == Capacity; }
  bool empty() const { return length_ == 0; }
  // Appends a byte; a full line ignores it.
  void append(char code) {
    if (!full()) bytes_[length_++] = code;
  }
  void removeLast() {
    if (!empty()) --length_;
  }
  std::string_view text() const { return {bytes_.data(), length_}; }

 private:
  std::array<char, Capacity> bytes_{};
  std::size_t length_ = 0;
};

}  // namespace wheelbase
