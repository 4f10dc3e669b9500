#include "platform/web/page_self_test.h"

#include <emscripten.h>

#include <optional>

#include "cli/self_test.h"
#include "host/wall_clock.h"
#include "platform/web/machine.h"

namespace wheelbase {
namespace {

// The run between the script's calls: the page has one validation at a time.
struct Run {
  SelfTest test;
  LocalDateTime startedAt;
};
std::optional<Run> run;

}  // namespace

void PageSelfTest::start() {
  run.emplace(Run{SelfTest(), WallClock::localDateTime()});
}

double PageSelfTest::advance(int count) {
  if (!run) return 0;
  if (count > 0) run->test.advance(static_cast<std::uint64_t>(count));
  return run->test.progress();
}

std::string PageSelfTest::record() {
  return run ? run->test.record(run->startedAt, Machine::Build) : std::string();
}

int PageSelfTest::status() {
  return run ? run->test.status() : SelfTest::Status::Failed;
}

}  // namespace wheelbase

extern "C" EMSCRIPTEN_KEEPALIVE void wbs_self_test_start() {
  wheelbase::PageSelfTest::start();
}

extern "C" EMSCRIPTEN_KEEPALIVE double wbs_self_test_advance(int count) {
  return wheelbase::PageSelfTest::advance(count);
}

// The record stays until the next call, long enough for the script to copy it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wbs_self_test_record() {
  static std::string record;
  record = wheelbase::PageSelfTest::record();
  return record.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int wbs_self_test_status() {
  return wheelbase::PageSelfTest::status();
}
