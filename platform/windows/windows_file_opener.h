#pragma once

#include <memory>
#include <string_view>

#include "host/file_opener.h"

namespace wheelbase {

// Files by CreateFileW, named in Unicode: a file on a disk or a pipe, read by a handle of its
// own, closed with the source. A folder, the console (CON) and the other devices (NUL, COM1)
// are no files of values.
class WindowsFileOpener final : public FileOpener {
 public:
  std::unique_ptr<ByteSource> openForReading(std::string_view path) override;
};

}  // namespace wheelbase
