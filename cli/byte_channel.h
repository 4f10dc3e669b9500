#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/byte_source.h"

namespace wheelbase {

// One of the machine's standard streams as bytes: what a platform gives the command line's
// buffered text streams.
class ByteChannel : public ByteSource {
 public:
  enum class Written {
    All,         // every byte
    ReaderGone,  // nobody reads the stream any more (a closed pipe)
    Failed,      // for any other reason
  };
  // Writes every byte, waiting while the stream is full.
  virtual Written write(std::string_view bytes) = 0;
  // Whether the stream is a terminal (a console).
  virtual bool isTerminal() const { return false; }
};

}  // namespace wheelbase
