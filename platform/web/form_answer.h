#pragma once

#include <string>

#include "cli/text_streams.h"

namespace wheelbase {

// The page's form: one value answered by the command line, as `wheelbase-speed -` and
// `wheelbase-speed --explain -` answer it when it is the one line of their input. The page's
// script calls it through the exported `wbs_form_answer`.
class FormAnswer {
 public:
  // The result line (value, TAB, result), then whatever the command line notes about the value.
  static std::string lineOf(const InputLine& value);
  // The computation step by step, then the notes.
  static std::string explanationOf(const InputLine& value);
};

}  // namespace wheelbase
