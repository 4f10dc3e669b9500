/*
 * Asks uname() for the system, then feeds the running program's file block by block through
 * SHA-256. Failures become text in the result: without uname() the hash is still made, and without
 * the file the system is still told.
 */
#include "platform/posix/posix_running_copy.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/sha256.h"

namespace wheelbase {
namespace {

// Reads errno, so call it before close() or anything else that may change it.
std::string why(const char* what) {
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

}  // namespace

RunningCopy PosixRunningCopy::find() {
  RunningCopy copy;
  utsname names{};
  copy.system = uname(&names) == 0
                    ? std::string(names.sysname) + " " + names.release + " " + names.machine
                    : why("the system did not say what it is");
  const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    copy.noHash = why("the program file could not be opened");
    return copy;
  }
  Sha256 hash;
  unsigned char buffer[1 << 16];
  for (;;) {
    const ssize_t count = read(file, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      copy.noHash = why("the program file could not be read");
      close(file);
      return copy;
    }
    // Zero is the end of the file; only then is the hash complete.
    if (count == 0) break;
    hash.add(buffer, static_cast<std::size_t>(count));
  }
  close(file);
  copy.programSha256 = hash.hex();
  return copy;
}

}  // namespace wheelbase
