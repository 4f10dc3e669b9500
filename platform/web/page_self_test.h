#pragma once

#include <string>

namespace wheelbase {

// The page's "Validate this copy": the self-test run in slices that the page's script calls
// one after another, yielding to the browser between them, so that the page never freezes;
// the script calls it through the exported wbs_self_test_* functions.
class PageSelfTest {
 public:
  // A new run, its time taken from the browser's clock now.
  static void start();
  // Sweeps up to `count` more reductions; the share of the sweep done, from 0 to 1.
  static double advance(int count);
  // Once the share is 1: the validation record and the status it ends with.
  static std::string record();
  static int status();
};

}  // namespace wheelbase
