#pragma once

#include <memory>
#include <string_view>

#include "host/byte_source.h"

namespace wheelbase {

// The files of the machine, as the command line reads a file of values that an argument names.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // The file `path` names, open for reading until the source is destroyed; nothing when it
  // names no file that can be read: none at all, a folder, a device (a terminal, a console,
  // the null device), or one the reader may not read. Never waits for a writer.
  virtual std::unique_ptr<ByteSource> openForReading(std::string_view path) = 0;
};

// A machine without files of its own (the web page): every name is only a value.
class NoFiles final : public FileOpener {
 public:
  std::unique_ptr<ByteSource> openForReading(std::string_view) override { return nullptr; }
};

}  // namespace wheelbase
