#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "estimate/line_estimate.h"
#include "estimate/number_reader.h"

namespace wheelbase {

// The text typed in the last line entry, at most 255 bytes, with the position up to which
// numbers have been read from it.
class EntryLine {
 public:
  static constexpr std::size_t Capacity = LineEstimate::LineLimit;

  void clear() {
    length_ = 0;
    readPosition_ = 0;
  }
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
  std::size_t size() const { return length_; }

  // The value of the next number from the read position on, 0 when none starts there.
  long double nextNumber() { return readNumber(text(), readPosition_); }

 private:
  std::array<char, Capacity> bytes_{};
  std::size_t length_ = 0;
  std::size_t readPosition_ = 0;
};

}  // namespace wheelbase
