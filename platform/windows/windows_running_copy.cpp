/*
 * Gathers the Windows version and the SHA-256 of the running executable. The version is set first,
 * so it is reported even when hashing fails. Each failing step after that puts its reason in
 * `noHash` and returns at once, leaving `programSha256` unset.
 */
#include "platform/windows/windows_running_copy.h"

#include <windows.h>

#include <string>
#include <vector>

#include "cli/sha256.h"

namespace wheelbase {
namespace {

// Call it right after the failure, before another API call such as CloseHandle can replace the
// last error.
std::string why(const char* what) {
  return std::string(what) + " (error " + std::to_string(GetLastError()) + ")";
}

std::string windowsVersion() {
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  // Through a pointer to a function without parameters, which any function pointer converts
  // to and from.
  const auto found = reinterpret_cast<void (*)()>(
      ntdll != nullptr ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr);
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (found == nullptr || reinterpret_cast<GetVersion>(found)(&version) != 0) {
    return "Windows (its version not given)";
  }
  return "Windows " + std::to_string(version.dwMajorVersion) + "." +
         std::to_string(version.dwMinorVersion) + "." + std::to_string(version.dwBuildNumber);
}

}  // namespace

RunningCopy WindowsRunningCopy::find() {
  RunningCopy copy;
  copy.system = windowsVersion();
  // A long path may need more than MAX_PATH: the buffer grows until the name fits.
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      copy.noHash = why("the program file was not named");
      return copy;
    }
    // A truncated name returns the full buffer size, so only a smaller length is complete: 260 of
    // 260 means another try with 520, and 33280 is the last size tried.
    if (length < path.size()) break;
    if (path.size() >= 32768) {
      copy.noHash = "the program file's name is too long";
      return copy;
    }
    path.resize(path.size() * 2);
  }
  // Without FILE_SHARE_WRITE the file cannot be opened for writing while it is hashed.
  const HANDLE file = CreateFileW(path.data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    copy.noHash = why("the program file could not be opened");
    return copy;
  }
  Sha256 hash;
  std::vector<unsigned char> buffer(1 << 16);
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr)) {
      copy.noHash = why("the program file could not be read");
      CloseHandle(file);
      return copy;
    }
    // A successful read of no bytes is the end of the file.
    if (count == 0) break;
    hash.add(buffer.data(), count);
  }
  CloseHandle(file);
  copy.programSha256 = hash.hex();
  return copy;
}

}  // namespace wheelbase
