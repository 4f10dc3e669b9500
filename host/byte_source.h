#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace wheelbase {

// Bytes read from the machine: a standard stream, or a file that an argument named.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads at most `size` bytes, waiting for the first; 0 at the end of the input, nothing
  // when the read failed.
  virtual std::optional<std::size_t> read(char* into, std::size_t size) = 0;
  // Why the last read (or write) failed, in a few words.
  virtual std::string failure() const = 0;
};

}  // namespace wheelbase
