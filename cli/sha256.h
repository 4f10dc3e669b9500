#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wheelbase {

// SHA-256 (FIPS 180-4) of a stream of bytes taken in pieces of any size: what sha256sum and
// the release's SHA256SUMS give for a file, so that a validation record names the copy that
// ran in the same terms.
class Sha256 {
 public:
  Sha256();
  void add(const unsigned char* bytes, std::size_t count);
  void add(std::string_view bytes) {
    add(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  }
  // The digest in lower-case hexadecimal, as sha256sum writes it; the hash takes no more.
  std::string hex();

 private:
  void compress(const unsigned char* block);

  std::array<std::uint32_t, 8> state_;
  std::array<unsigned char, 64> block_{};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;  // bytes taken
};

}  // namespace wheelbase
