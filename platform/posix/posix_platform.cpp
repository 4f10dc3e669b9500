/*
 * Checks the terminal at start-up, writes plain text to the standard streams, and builds the
 * session that takes the terminal over. The constructor settles the codeset and glyph table, which
 * takeOver() passes on with the buffer and the key log pointer as it stands then, so logKeyBytes()
 * has to come before takeOver().
 */
#include "platform/posix/posix_platform.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/posix/locale_codeset.h"
#include "platform/posix/posix_session.h"
#include "platform/posix/write_all.h"
#include "vt/vt_renderer.h"

namespace wheelbase {
// glyphs_ is chosen from codeset_, so codeset_ must stay declared before it in the class.
PosixPlatform::PosixPlatform(ScreenSize needed)
    : inputFd_(STDIN_FILENO),
      outputFd_(STDOUT_FILENO),
      needed_(needed),
      codeset_(localeCodeset()),
      glyphs_(GlyphTable::forLocale(codeset_.utf8)) {}

std::optional<std::string> PosixPlatform::terminalProblem() {
  if (!isatty(inputFd_) || !isatty(outputFd_)) {
    return std::string(NotATerminal);
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) {
    return "the terminal cannot position the cursor (TERM is unset or dumb)";
  }
  return std::nullopt;
}

bool PosixPlatform::reserveMemory() {
  return tryReserve(buffer_, VtRenderer::UpdateReserve);
}

void PosixPlatform::writeStandardOutput(std::string_view text) {
  writeAll(STDOUT_FILENO, text);
}

void PosixPlatform::writeStandardError(std::string_view text) {
  writeAll(STDERR_FILENO, text);
}

std::unique_ptr<TerminalSession> PosixPlatform::takeOver() {
  return std::make_unique<PosixSession>(inputFd_, outputFd_, codeset_, glyphs_, needed_, buffer_,
                                        keyBytesLog_);
}

}  // namespace wheelbase
