#pragma once

#include <memory>
#include <string_view>

#include "host/file_opener.h"

namespace wheelbase {

// Files by open(2): a regular file, or a pipe that a shell made (`<(...)`, a FIFO), read
// through a descriptor of its own, closed with the source.
class PosixFileOpener final : public FileOpener {
 public:
  std::unique_ptr<ByteSource> openForReading(std::string_view path) override;
};

}  // namespace wheelbase
