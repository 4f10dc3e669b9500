#include "platform/posix/posix_file_opener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/posix/posix_streams.h"

namespace wheelbase {
namespace {

// The descriptor's reads as the standard streams' are; it is closed with the source.
class OpenedFile final : public ByteSource {
 public:
  explicit OpenedFile(int fd) : fd_(fd), channel_(fd) {}
  ~OpenedFile() override { close(fd_); }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  std::optional<std::size_t> read(char* into, std::size_t size) override {
    return channel_.read(into, size);
  }
  std::string failure() const override { return channel_.failure(); }

 private:
  int fd_;
  FdChannel channel_;
};

bool holdsValues(const struct stat& status) {
  return S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode);
}

}  // namespace

// Opened without blocking, so that a FIFO without a writer or a device never holds the
// program, and never as the controlling terminal; only then is the kind looked at, on what
// was opened, so the name cannot be swapped between the look and the open.
std::unique_ptr<ByteSource> PosixFileOpener::openForReading(std::string_view path) {
  const std::string name(path);
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat status {};
  const int flags = fcntl(fd, F_GETFL);
  if (fstat(fd, &status) != 0 || !holdsValues(status) || flags < 0 ||
      fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<OpenedFile>(fd);
}

}  // namespace wheelbase
