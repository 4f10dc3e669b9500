#include "platform/windows/windows_file_opener.h"

#include <windows.h>

#include <string>

#include "platform/windows/console_text.h"
#include "platform/windows/windows_streams.h"

namespace wheelbase {
namespace {

// The handle's reads as the standard streams' are; it is closed with the source.
class OpenedFile final : public ByteSource {
 public:
  explicit OpenedFile(HANDLE handle) : handle_(handle), channel_(handle) {}
  ~OpenedFile() override { CloseHandle(handle_); }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  std::optional<std::size_t> read(char* into, std::size_t size) override {
    return channel_.read(into, size);
  }
  std::string failure() const override { return channel_.failure(); }

 private:
  HANDLE handle_;
  HandleChannel channel_;
};

}  // namespace

// Shared with writers, as a file another program has open is still read; a folder is refused
// by CreateFileW itself (it needs FILE_FLAG_BACKUP_SEMANTICS), a device by its type.
std::unique_ptr<ByteSource> WindowsFileOpener::openForReading(std::string_view path) {
  ConsoleText text;
  std::u16string name = text.toUtf16(path);
  name += text.finish();
  const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(name.c_str()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  const DWORD type = GetFileType(handle);
  if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) {
    CloseHandle(handle);
    return nullptr;
  }
  return std::make_unique<OpenedFile>(handle);
}

}  // namespace wheelbase
