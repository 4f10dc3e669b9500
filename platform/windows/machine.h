#pragma once

// This machine as main and the command line see it: its platform, its standard streams and
// arguments, the build's identity and the command line's conventions.
#include <string>
#include <string_view>
#include <vector>

#include "host/build_identity.h"
#include "host/command_line_conventions.h"
#include "platform/windows/windows_arguments.h"
#include "platform/windows/windows_file_opener.h"
#include "platform/windows/windows_platform.h"
#include "platform/windows/windows_running_copy.h"
#include "platform/windows/windows_streams.h"

#define WBS_TEXT_OF(x) #x
#define WBS_TEXT(x) WBS_TEXT_OF(x)

namespace wheelbase {

struct Machine {
  using Platform = WindowsPlatform;
  using Streams = WindowsStreams;
  using Files = WindowsFileOpener;  // the files that arguments name
  static constexpr bool HasCommandLine = true;
  static constexpr KeysRead Keys = KeysRead::ConsoleEvents;  // what --keycodes shows

  // The system and processor the program runs on, as one says it.
  static constexpr std::string_view System =
#if defined(__x86_64__) || defined(_M_X64)
      "Windows x86-64";
#else
      "Windows";
#endif
  // The compiler and its version as it gives them.
  static constexpr std::string_view Compiler =
#if defined(__clang__)
      "Clang " WBS_TEXT(__clang_major__) "." WBS_TEXT(__clang_minor__) "." WBS_TEXT(
          __clang_patchlevel__);
#elif defined(__GNUC__)
      // Debian's version says "12-posix".
      "GCC " __VERSION__ " (MinGW-w64)";
#else
          "an unknown compiler";
#endif
  static constexpr BuildIdentity Build{System, Compiler};
  // Typed values end as a console ends its input; /? asks for the help, as Windows' own
  // commands do.
  static constexpr CommandLineConventions Conventions{"Ctrl+Z and Enter", "/?"};

  static RunningCopy runningCopy() {
    return WindowsRunningCopy::find();
  }

  // As Unicode: the C runtime's are in the ANSI code page.
  static std::vector<std::string> arguments(int, char**) {
    return WindowsArguments::read();
  }
};

}  // namespace wheelbase

#undef WBS_TEXT
#undef WBS_TEXT_OF
