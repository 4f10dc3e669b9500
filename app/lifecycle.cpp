#include "app/lifecycle.h"

#include <memory>

#include "host/diagnostic.h"
#include "screen/notice_key_filter.h"

namespace wheelbase {
namespace {

// The report's number format: a blank (or minus), the digits, a blank.
std::string reportNumber(long value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

KeySource& keysFor(Lifecycle::KeysUnderNotice underNotice, NoticeKeyFilter& filtered,
                   KeySource& all) {
  switch (underNotice) {
    case Lifecycle::KeysUnderNotice::Dropped:
      return filtered;
    case Lifecycle::KeysUnderNotice::Taken:
      return all;
  }
  return filtered;
}

}  // namespace

int Lifecycle::run(const Program& program) {
  const Ending ending = runToTheEnd(program);
  platform_.ended(ending.how);
  return ending.status;
}

Lifecycle::Ending Lifecycle::runToTheEnd(const Program& program) {
  if (const auto failed = startUp()) return *failed;
  // Each of these is caught once the terminal has been handed back (or never taken).
  try {
    return runOnTerminal(program);
  } catch (const StartUpFailure& failure) {
    platform_.writeStandardError(Diagnostic::line(failure.what()));
    return {ExitStatus::StartUpFailed, RunEnd::Refusal};
  } catch (const RunInterrupted& interruption) {
    return endOf(interruption);
  } catch (const std::exception& fault) {
    reportFault(fault.what());
  } catch (...) {
    reportFault("an unknown exception");
  }
  return {ExitStatus::InternalFault, RunEnd::Fault};
}

std::string Lifecycle::reportLine(RuntimeErrorNumber number, ErrorLocation location) {
  return "Error" + reportNumber(static_cast<long>(number)) +
         " at pgm-ctr:" + reportNumber(static_cast<long>(location));
}

std::optional<Lifecycle::Ending> Lifecycle::startUp() {
  if (auto problem = platform_.terminalProblem()) {
    platform_.writeStandardError(Diagnostic::line(*problem));
    return Ending{ExitStatus::StartUpFailed, RunEnd::Refusal};
  }
  if (!platform_.reserveMemory()) {
    platform_.writeStandardOutput(MemoryMessage);
    return Ending{ExitStatus::StartUpFailed, RunEnd::Refusal};
  }
  return std::nullopt;
}

// The session hands the terminal back when it goes, on every way out of here: after the
// farewell (the orderly end), after an error's report, and when anything is thrown.
Lifecycle::Ending Lifecycle::runOnTerminal(const Program& program) {
  const std::unique_ptr<TerminalSession> session = platform_.takeOver();
  TextScreen screen(TextScreen::MaxColumns, TextScreen::MaxRows, session->display());
  NoticeKeyFilter filtered(session->keys(), session->display());
  Keyboard keyboard(keysFor(keysUnderNotice_, filtered, session->keys()), screen);
  Clock clock(session->time());
  try {
    program(screen, keyboard, clock);
  } catch (const RuntimeError& error) {
    return runtimeError(screen, error);
  }
  return {ExitStatus::Normal, RunEnd::Farewell};
}

// The report starts on the row below the cursor and stays on the screen.
Lifecycle::Ending Lifecycle::runtimeError(TextScreen& screen, const RuntimeError& error) {
  screen.newLine();
  screen.writeChars(reportLine(error.number(), error.location()));
  return {static_cast<int>(error.number()), RunEnd::Report};
}

Lifecycle::Ending Lifecycle::endOf(const RunInterrupted& interruption) {
  switch (interruption.cause()) {
    case RunInterrupted::Cause::HangUp:
      return {ExitStatus::HungUp, RunEnd::Interrupted};
    case RunInterrupted::Cause::Terminate:
      return {ExitStatus::Terminated, RunEnd::Interrupted};
    case RunInterrupted::Cause::TerminalLost:
      return {ExitStatus::TerminalLost, RunEnd::Interrupted};
  }
  return {ExitStatus::InternalFault, RunEnd::Fault};
}

void Lifecycle::reportFault(std::string_view what) {
  platform_.writeStandardError(Diagnostic::line("internal fault: " + std::string(what)));
}

}  // namespace wheelbase
