/*
 * Holds the terminal in raw mode and moves data both ways through it. Bytes read go to decoder_,
 * which queues the key presses that takeKey() gives out; a screen goes through renderer_ into
 * out_, and flush() writes it. Signals are served in takeKey() and on each turn of wait(), on
 * which awaitKey() and sleepUntil() rest, and not inside a handler. prepare() comes first: until
 * it sets prepared_, nothing is drawn and handBack() does nothing.
 */
#include "console/terminal/terminal_session.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <new>

#include "app/exit_status.h"

namespace wheelbase {
namespace {

bool localeIsUtf8() {
  // A C program starts in the "C" locale; without this call nl_langinfo would not report the
  // user's character set.
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

// A write may take only part of the bytes, so the rest is offered again. When the descriptor would
// block, poll waits until it has room; other errors end the attempt with false.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd ready{fd, POLLOUT, 0};
        poll(&ready, 1, -1);
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The timeout for poll: -1 waits without limit, 0 returns at once. The rest is rounded up: 0.3 ms
// left gives 1, where rounding down would give 0 and keep wait() spinning until the deadline.
int millisecondsUntil(std::optional<TerminalSession::Instant> deadline) {
  if (!deadline) return -1;
  const auto left = *deadline - std::chrono::steady_clock::now();
  if (left <= left.zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// An absent deadline means no limit, so the other one decides; two absent ones stay absent.
std::optional<TerminalSession::Instant> earliest(std::optional<TerminalSession::Instant> a,
                                                 std::optional<TerminalSession::Instant> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

TerminalSession::TerminalSession(int inputFd, int outputFd)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      glyphs_(localeIsUtf8()),
      renderer_(glyphs_),
      decoder_(glyphs_.utf8()) {}

TerminalSession::~TerminalSession() {
  handBack();
}

std::optional<std::string> TerminalSession::terminalProblem() {
  if (!isatty(inputFd_) || !isatty(outputFd_)) {
    return "wheelbase-speed: standard input and output must be a terminal";
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) {
    return "wheelbase-speed: the terminal cannot position the cursor (TERM is unset or dumb)";
  }
  return std::nullopt;
}

bool TerminalSession::reserveMemory() {
  try {
    out_.reserve(64 * 1024);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void TerminalSession::writeStandardOutput(std::string_view text) {
  writeAll(STDOUT_FILENO, text);
}

void TerminalSession::writeStandardError(std::string_view text) {
  writeAll(STDERR_FILENO, text);
}

void TerminalSession::prepare() {
  termios mode{};
  // Saved before anything changes: enterRawMode() and restoreMode() both do nothing without it.
  // The handlers go in before raw mode, so that a SIGTERM from then on is recorded instead of
  // killing the process with the terminal still raw.
  if (tcgetattr(inputFd_, &mode) == 0) savedMode_ = mode;
  signals_.install();
  enterRawMode();
  updateSize();
  prepared_ = true;
}

void TerminalSession::handBack() {
  if (!prepared_) return;
  // Cleared first, so that a second call returns at once and a failed last write in flush() does
  // not lead to terminalLost().
  prepared_ = false;
  out_.clear();
  renderer_.handBack(screen_, out_);
  flush();
  restoreMode();
}

void TerminalSession::exitProcess(int status) {
  std::exit(status);
}

void TerminalSession::show(const TextScreen& screen) {
  // Only the address is kept, for repaint() and handBack(), so the screen must outlive its use
  // here.
  screen_ = &screen;
  if (!prepared_) return;
  renderer_.render(screen, out_);
  flush();
}

std::optional<KeyPress> TerminalSession::takeKey() {
  serveSignals();
  if (decoder_.queued() == 0) {
    pollfd input{inputFd_, POLLIN, 0};
    if (poll(&input, 1, 0) > 0) readInput();
  }
  decoder_.expire(std::chrono::steady_clock::now());
  return decoder_.take();
}

void TerminalSession::awaitKey() {
  wait(std::nullopt, true);
}

void TerminalSession::sleepUntil(Instant deadline) {
  wait(deadline, false);
}

// Each turn serves signals and expires the decoder's pending input before testing whether to
// return, then sleeps in poll. A poll cut short by a signal simply starts another turn.
void TerminalSession::wait(std::optional<Instant> deadline, bool untilKey) {
  for (;;) {
    serveSignals();
    const Instant now = std::chrono::steady_clock::now();
    decoder_.expire(now);
    if (untilKey && decoder_.queued() > 0) return;
    if (deadline && now >= *deadline) return;

    // The terminal is watched only while it is ours. Keys are read from it only by a wait for
    // a key: those typed during a pause, or beyond a full queue, stay in the terminal, for
    // the program's next wait or for the shell after it. A hang-up is seen either way.
    const bool readKeys = untilKey && decoder_.queued() < QueueLimit;
    // poll skips a negative descriptor, and reports a hang-up or error even when no events are
    // asked for.
    pollfd fds[2] = {
        {signals_.fd(), POLLIN, 0},
        {prepared_ ? inputFd_ : -1, static_cast<short>(readKeys ? POLLIN : 0), 0},
    };
    // The decoder's own deadline may come before the caller's; poll then wakes early, and the next
    // turn's expire() deals with it.
    const int timeout = millisecondsUntil(earliest(deadline, decoder_.deadline()));
    if (poll(fds, 2, timeout) < 0 && errno != EINTR) terminalLost();
    if (fds[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) readInput();
  }
}

// Reads what the terminal has sent; end of input or a read error means it went away.
void TerminalSession::readInput() {
  char bytes[4096];
  for (;;) {
    const ssize_t count = read(inputFd_, bytes, sizeof bytes);
    if (count > 0) {
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)),
                    std::chrono::steady_clock::now());
      return;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) return;
    terminalLost();
  }
}

// The cases run on into each other: a suspend adds Continued, and Continued adds Resized, so
// coming back always means raw mode, a fresh size and a repaint. If both ending signals are
// waiting, SIGTERM decides the exit status.
void TerminalSession::serveSignals() {
  if (signals_.fd() < 0) return;
  std::uint8_t events = signals_.take();
  if (events & (SignalEvents::Terminate | SignalEvents::HangUp)) {
    handBack();
    endProcess(ExitStatus::SignalBase + ((events & SignalEvents::Terminate) ? SIGTERM : SIGHUP));
  }
  if (events & SignalEvents::Suspend) {
    handBack();
    SignalEvents::stopProcess();
    // handBack() cleared this, and repaint() below draws nothing without it.
    prepared_ = true;
    events = static_cast<std::uint8_t>(events | signals_.take() | SignalEvents::Continued);
  }
  if (events & SignalEvents::Continued) {
    enterRawMode();
    renderer_.invalidate();
    events |= SignalEvents::Resized;
  }
  if (events & SignalEvents::Resized) {
    updateSize();
    repaint();
  }
}

void TerminalSession::enterRawMode() {
  if (!savedMode_) return;
  // Built from the saved mode each time, so calling it again after a stop gives the same result.
  // With ISIG off, Ctrl+C arrives as a byte instead of raising SIGINT.
  termios raw = *savedMode_;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON |
                                        IXOFF | PARMRK);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // TCSADRAIN lets written output finish first and keeps unread input.
  tcsetattr(inputFd_, TCSADRAIN, &raw);
}

// Typed-ahead keys stay for whatever reads the terminal next.
void TerminalSession::restoreMode() {
  if (savedMode_) tcsetattr(inputFd_, TCSADRAIN, &*savedMode_);
}

void TerminalSession::repaint() {
  if (screen_ == nullptr || !prepared_) return;
  renderer_.render(*screen_, out_);
  flush();
}

void TerminalSession::flush() {
  const bool sent = writeAll(outputFd_, out_);
  out_.clear();
  if (!sent && prepared_) terminalLost();
}

void TerminalSession::updateSize() {
  winsize size{};
  // A terminal may report 0 rows or columns when its size is unknown; a size derived from the
  // renderer's needs then stands in.
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    renderer_.resize(size.ws_row, size.ws_col);
  } else {
    renderer_.resize(VtRenderer::NeededRows + 1, VtRenderer::NeededColumns);
  }
}

void TerminalSession::terminalLost() {
  prepared_ = false;  // nothing more can be shown on it
  restoreMode();
  endProcess(ExitStatus::TerminalLost);
}

}  // namespace wheelbase
