#include "app/lifecycle.h"

#include "app/exit_status.h"

namespace wheelbase {
namespace {

// The report's number format: a blank (or minus), the digits, a blank.
std::string reportNumber(long value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

}  // namespace

void Lifecycle::startUp() {
  if (auto problem = platform_.terminalProblem()) {
    platform_.writeStandardError(*problem + "\n");
    platform_.endProcess(ExitStatus::StartUpFailed);
  }
  if (!platform_.reserveMemory()) {
    platform_.writeStandardOutput(MemoryMessage);
    platform_.endProcess(ExitStatus::StartUpFailed);
  }
  platform_.prepare();
}

void Lifecycle::orderlyEnd() {
  endWith(ExitStatus::Normal);
}

std::string Lifecycle::reportLine(RuntimeErrorNumber number, ErrorLocation location) {
  return "Error" + reportNumber(static_cast<long>(number)) +
         " at pgm-ctr:" + reportNumber(static_cast<long>(location));
}

void Lifecycle::stopWith(RuntimeErrorNumber number, ErrorLocation location) {
  if (report_ != nullptr) {
    report_->newLine();
    report_->writeChars(reportLine(number, location));
  }
  endWith(static_cast<int>(number));
}

void Lifecycle::endWith(int status) {
  platform_.handBack();
  platform_.endProcess(status);
}

}  // namespace wheelbase
