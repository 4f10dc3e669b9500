#pragma once

// This machine as main and the page's form see it: its platform, the build's identity and the
// command line's conventions. The page calls main without arguments: it has no command line,
// and its form answers through the command line's code on text in memory.
#include <string_view>

#include "host/build_identity.h"
#include "host/command_line_conventions.h"
#include "platform/web/web_platform.h"

#if __has_include(<emscripten/version.h>)
#include <emscripten/version.h>
#endif

#define WBS_TEXT_OF(x) #x
#define WBS_TEXT(x) WBS_TEXT_OF(x)

namespace wheelbase {

struct Machine {
  using Platform = WebPlatform;
  static constexpr bool HasCommandLine = false;

  static constexpr std::string_view System = "the web (WebAssembly)";
  // The compiler and its version as it gives them.
  static constexpr std::string_view Compiler = "Emscripten " WBS_TEXT(
      __EMSCRIPTEN_major__) "." WBS_TEXT(__EMSCRIPTEN_minor__) "." WBS_TEXT(__EMSCRIPTEN_tiny__);
  static constexpr BuildIdentity Build{System, Compiler};
  // The form has no typed input to end and no switch of its own.
  static constexpr CommandLineConventions Conventions{"Ctrl+D", ""};
};

}  // namespace wheelbase

#undef WBS_TEXT
#undef WBS_TEXT_OF
