#pragma once

#include <string>
#include <string_view>

#include "cli/text_streams.h"

namespace wheelbase {

// Cuts text into lines at LF, CR LF or CR, as each kind of file ends them, keeping of each
// line only what InputLine holds: its first bytes, its length, whether it held a NUL byte, and
// whether every byte of it stands for itself when shown.
// Memory stays the same however long a line is. No I/O: text in, lines out.
class LineSplitter {
 public:
  // Takes text from the front of `text` up to the end of the next line and gives that line,
  // held until the next call, its start in `text` itself when the whole line is there;
  // nothing when `text` ran out first (the line goes on in the text that follows).
  const InputLine* take(std::string_view& text);
  // The end of the text: the last line, when it had no line end.
  const InputLine* finish();

 private:
  void startLine();
  void keep(std::string_view part);

  InputLine line_;
  std::string kept_;   // the start of a line that goes on beyond the text it began in
  bool given_ = true;  // line_ was given, or none was begun: the next text starts a new line
  bool afterCarriageReturn_ = false;  // a LF next is the rest of that line end
};

}  // namespace wheelbase
