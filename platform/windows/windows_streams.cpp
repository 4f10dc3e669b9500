#include "platform/windows/windows_streams.h"

#include <algorithm>

namespace wheelbase {

namespace {

// The most a console is given in one call; older consoles refuse large writes.
constexpr std::size_t ConsoleWriteUnits = 8192;

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != FALSE;
}

}  // namespace

HandleChannel::HandleChannel(DWORD standardHandle) : HandleChannel(GetStdHandle(standardHandle)) {}

HandleChannel::HandleChannel(HANDLE handle) : handle_(handle), console_(isConsole(handle_)) {}

HandleChannel::~HandleChannel() {
  if (console_) writeConsole(text_.finish());
}

// A pipe whose reader has gone fails a write as closed, being closed (Windows) or without a
// process at its other end (wine).
ByteChannel::Written HandleChannel::write(std::string_view bytes) {
  if (console_) return writeConsole(text_.toUtf16(bytes));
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

// In pieces that never part a surrogate pair.
ByteChannel::Written HandleChannel::writeConsole(std::u16string_view text) {
  while (!text.empty()) {
    std::size_t size = std::min(text.size(), ConsoleWriteUnits);
    if (size < text.size() && ConsoleText::isHighSurrogate(text[size - 1])) --size;
    DWORD written = 0;
    if (!WriteConsoleW(handle_, reinterpret_cast<const wchar_t*>(text.data()),
                       static_cast<DWORD>(size), &written, nullptr)) {
      error_ = GetLastError();
      return Written::Failed;
    }
    if (written == 0) {
      error_ = ERROR_WRITE_FAULT;
      return Written::Failed;
    }
    text.remove_prefix(written);
  }
  return Written::All;
}

std::optional<std::size_t> HandleChannel::read(char* into, std::size_t size) {
  if (console_) return readConsole(into, size);
  DWORD count = 0;
  const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
  if (ReadFile(handle_, into, wanted, &count, nullptr)) return count;
  error_ = GetLastError();
  if (error_ == ERROR_BROKEN_PIPE) return 0;
  return std::nullopt;
}

// As Unicode, handed on in UTF-8; the bytes of a character that did not fit wait for the next
// read, half a surrogate pair for the rest of it.
std::optional<std::size_t> HandleChannel::readConsole(char* into, std::size_t size) {
  while (typed_.empty()) {
    wchar_t units[1024];
    units[0] = highHalf_;
    const DWORD start = highHalf_ != 0 ? 1 : 0;
    DWORD count = 0;
    if (!ReadConsoleW(handle_, units + start, std::size(units) - start, &count, nullptr)) {
      error_ = GetLastError();
      return std::nullopt;
    }
    if (count == 0) return 0;
    count += start;
    highHalf_ = ConsoleText::isHighSurrogate(units[count - 1]) ? units[--count] : 0;
    typed_ =
        ConsoleText::toUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(units), count));
  }
  const std::size_t given = std::min(size, typed_.size());
  typed_.copy(into, given);
  typed_.erase(0, given);
  return given;
}

// In the user's language, as Unicode.
std::string HandleChannel::failure() const {
  wchar_t text[256] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error_, 0, text, std::size(text), nullptr);
  std::string message =
      ConsoleText::toUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
  message.erase(message.find_last_not_of("\r\n. ") + 1);
  return message.empty() ? "Windows error " + std::to_string(error_) : message;
}

WindowsStreams::WindowsStreams()
    : in_(STD_INPUT_HANDLE),
      out_(STD_OUTPUT_HANDLE),
      err_(STD_ERROR_HANDLE),
      output_(out_, "standard output"),
      errors_(err_, "standard error", ChannelTextOutput::ForMessages),
      input_(in_, output_, EndOfTyping) {}

}  // namespace wheelbase
