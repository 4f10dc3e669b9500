/*
 * Wires the session's parts together over one input and one output descriptor, with one waiter
 * shared by keys and time.
 */
#include "platform/posix/posix_session.h"

namespace wheelbase {

PosixSession::PosixSession(int inputFd, int outputFd, const GlyphTable& glyphs, ScreenSize needed,
                           std::string& buffer)
    : mode_(inputFd),
      output_(outputFd, glyphs, needed, buffer),
      waiter_(inputFd, signals_, mode_, output_),
      keys_(inputFd, glyphs.utf8(), waiter_),
      time_(waiter_) {}

}  // namespace wheelbase
