#include "platform/windows/windows_streams.h"

#include <algorithm>

namespace wheelbase {

// A pipe whose reader has gone fails a write as closed, being closed (Windows) or without a
// process at its other end (wine).
ByteChannel::Written HandleChannel::write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    if (!WriteFile(handle_, bytes.data(), size, &written, nullptr)) {
      error_ = GetLastError();
      const bool readerGone = error_ == ERROR_BROKEN_PIPE || error_ == ERROR_NO_DATA ||
                              error_ == ERROR_PIPE_NOT_CONNECTED;
      return readerGone ? Written::ReaderGone : Written::Failed;
    }
    bytes.remove_prefix(written);
  }
  return Written::All;
}

std::optional<std::size_t> HandleChannel::read(char* into, std::size_t size) {
  DWORD count = 0;
  const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
  if (ReadFile(handle_, into, wanted, &count, nullptr)) return count;
  error_ = GetLastError();
  if (error_ == ERROR_BROKEN_PIPE) return 0;
  return std::nullopt;
}

std::string HandleChannel::failure() const {
  char text[256] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error_, 0, text, sizeof text, nullptr);
  std::string message(text, length);
  message.erase(message.find_last_not_of("\r\n. ") + 1);
  return message.empty() ? "Windows error " + std::to_string(error_) : message;
}

WindowsStreams::WindowsStreams()
    : in_(STD_INPUT_HANDLE),
      out_(STD_OUTPUT_HANDLE),
      err_(STD_ERROR_HANDLE),
      output_(out_, "standard output"),
      errors_(err_, "standard error"),
      input_(in_, output_, EndOfTyping) {}

}  // namespace wheelbase
