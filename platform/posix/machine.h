#pragma once

// This machine as main and the command line see it: its platform, its standard streams and
// arguments, the build's identity and the command line's conventions.
#include <string>
#include <string_view>
#include <vector>

#include "host/build_identity.h"
#include "host/command_line_conventions.h"
#include "platform/posix/posix_file_opener.h"
#include "platform/posix/posix_platform.h"
#include "platform/posix/posix_running_copy.h"
#include "platform/posix/posix_streams.h"

#define WBS_TEXT_OF(x) #x
#define WBS_TEXT(x) WBS_TEXT_OF(x)

namespace wheelbase {

struct Machine {
  using Platform = PosixPlatform;
  using Streams = PosixStreams;
  using Files = PosixFileOpener;  // the files that arguments name
  static constexpr bool HasCommandLine = true;
  static constexpr KeysRead Keys = KeysRead::Bytes;  // what --keycodes shows

  // The system and processor the program runs on, as one says it.
  static constexpr std::string_view System =
#if defined(__linux__) && defined(__x86_64__)
      "Linux x86-64";
#elif defined(__linux__) && defined(__aarch64__)
      "Linux ARM64";
#elif defined(__linux__)
      "Linux";
#elif defined(__APPLE__)
      "macOS";
#else
      "a POSIX system";
#endif
  // The compiler and its version as it gives them.
  static constexpr std::string_view Compiler =
#if defined(__clang__)
      "Clang " WBS_TEXT(__clang_major__) "." WBS_TEXT(__clang_minor__) "." WBS_TEXT(
          __clang_patchlevel__);
#elif defined(__GNUC__)
      "GCC " __VERSION__;
#else
      "an unknown compiler";
#endif
  static constexpr BuildIdentity Build{System, Compiler};
  static constexpr CommandLineConventions Conventions{"Ctrl+D", ""};

  static RunningCopy runningCopy() {
    return PosixRunningCopy::find();
  }

  static std::vector<std::string> arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
  }
};

}  // namespace wheelbase

#undef WBS_TEXT
#undef WBS_TEXT_OF
