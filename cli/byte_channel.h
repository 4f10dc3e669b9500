#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wheelbase {

// One of the machine's standard streams as bytes: what a platform gives the command line's
// buffered text streams.
class ByteChannel {
 public:
  enum class Written {
    All,         // every byte
    ReaderGone,  // nobody reads the stream any more (a closed pipe)
    Failed,      // for any other reason
  };
  virtual ~ByteChannel() = default;
  // Writes every byte, waiting while the stream is full.
  virtual Written write(std::string_view bytes) = 0;
  // Reads at most `size` bytes, waiting for the first; 0 at the end of the input, nothing
  // when the read failed.
  virtual std::optional<std::size_t> read(char* into, std::size_t size) = 0;
  // Why the last write or read failed, in a few words.
  virtual std::string failure() const = 0;
  // Whether the stream is a terminal (a console).
  virtual bool isTerminal() const { return false; }
};

}  // namespace wheelbase
