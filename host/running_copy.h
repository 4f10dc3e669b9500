#pragma once

#include <string>

namespace wheelbase {

// The copy of the program that runs and the system it runs on, as the platform finds them:
// what a validation record names, so that a laboratory can say which file passed on which
// machine and look the file up in the release's SHA256SUMS.
struct RunningCopy {
  std::string programSha256;  // of the program file, as sha256sum writes it; empty if none
  std::string noHash;         // why there is none: no file, or the reading failed and how
  std::string system;         // "Linux 6.1.0-18-amd64 x86_64", "Windows 10.0.19045", a browser
};
using RunningCopySource = RunningCopy (*)();

}  // namespace wheelbase
