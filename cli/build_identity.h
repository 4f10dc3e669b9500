#pragma once

// What the program was built as and for, from the compiler's own macros: what --version and
// the self-test's record say of the copy that runs.
#include <string_view>

#if defined(__EMSCRIPTEN__) && __has_include(<emscripten/version.h>)
#include <emscripten/version.h>
#endif

#define WBS_TEXT_OF(x) #x
#define WBS_TEXT(x) WBS_TEXT_OF(x)

namespace wheelbase {

struct BuildIdentity {
  static constexpr std::string_view Program = "wheelbase-speed";
  static constexpr std::string_view Version = WBS_VERSION;
  static constexpr std::string_view Licence = "MIT licence";
  static constexpr std::string_view Copyright = "Copyright the wheelbase-speed authors";

  // The system and processor the program runs on, as one says it: "Linux x86-64".
  static constexpr std::string_view Platform =
#if defined(__EMSCRIPTEN__)
      "the web (WebAssembly)";
#elif defined(_WIN32) && (defined(__x86_64__) || defined(_M_X64))
      "Windows x86-64";
#elif defined(_WIN32)
      "Windows";
#elif defined(__linux__) && defined(__x86_64__)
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

  // The compiler and its version as it gives them: "GCC 14.2.0".
  static constexpr std::string_view Compiler =
#if defined(__EMSCRIPTEN__)
      "Emscripten " WBS_TEXT(__EMSCRIPTEN_major__) "." WBS_TEXT(__EMSCRIPTEN_minor__) "." WBS_TEXT(
          __EMSCRIPTEN_tiny__);
#elif defined(__clang__)
      "Clang " WBS_TEXT(__clang_major__) "." WBS_TEXT(__clang_minor__) "." WBS_TEXT(
          __clang_patchlevel__);
#elif defined(__MINGW64__) && defined(__GNUC__)
      "GCC " __VERSION__ " (MinGW-w64)";  // Debian's says "12-posix"
#elif defined(__GNUC__)
      "GCC " __VERSION__;
#else
      "an unknown compiler";
#endif
};

}  // namespace wheelbase

#undef WBS_TEXT
#undef WBS_TEXT_OF
