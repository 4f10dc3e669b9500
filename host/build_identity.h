#pragma once

#include <string_view>

namespace wheelbase {

// What the program was built as and for: what --version and the self-test's record say of the
// copy that runs. The name, version and licence are the program's own; the system and the
// compiler are the platform's to say (platform/*/machine.h), from the compiler's own macros.
struct BuildIdentity {
  static constexpr std::string_view Program = "wheelbase-speed";
  static constexpr std::string_view Version = WBS_VERSION;
  static constexpr std::string_view Licence = "MIT licence";
  static constexpr std::string_view Copyright = "Copyright the wheelbase-speed authors";

  // The system and processor the program runs on, as one says it: "Linux x86-64".
  std::string_view platform;
  // The compiler and its version as it gives them: "GCC 14.2.0".
  std::string_view compiler;
};

}  // namespace wheelbase
