/*
 * Hashes bytes as they arrive, in memory that does not grow with the input. add() gathers them
 * into a 64-byte block and has compress() fold each full one into the eight words of state; the
 * fill and the total length carry over between calls, so how the input is cut does not change the
 * digest. hex() pads through the same add() and so alters the state: it is to be called once,
 * after the last byte.
 */
#include "cli/sha256.h"

namespace wheelbase {
namespace {

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<std::uint32_t, 8> InitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// `count` must lie from 1 to 31, since 0 would shift a 32-bit word by 32, which is undefined. The
// calls here use 2 to 25.
constexpr std::uint32_t rotatedRight(std::uint32_t word, int count) {
  return word >> count | word << (32 - count);
}

}  // namespace

Sha256::Sha256() : state_(InitialState) {}

void Sha256::add(const unsigned char* bytes, std::size_t count) {
  length_ += count;
  for (std::size_t i = 0; i < count; ++i) {
    block_[filled_++] = bytes[i];
    // Folding a block as soon as it is full keeps filled_ below 64 between bytes, so there is room
    // for the next one.
    if (filled_ == block_.size()) {
      compress(block_.data());
      filled_ = 0;
    }
  }
}

std::string Sha256::hex() {
  // The message, a 1 bit, zeros up to 8 bytes short of a block's end, and its length in bits.
  const std::uint64_t bits = length_ * 8;
  const unsigned char one = 0x80;
  // add() counts the padding in length_ too, which is why the bit count was taken first. After 3
  // bytes, this one and 52 zeros reach 56; after 60 bytes, the zeros fill that block and run on to
  // 56 in another.
  add(&one, 1);
  const unsigned char zero = 0;
  while (filled_ != 56) add(&zero, 1);
  unsigned char length[8];
  // Highest byte first: 3 bytes are 24 bits, so seven zeros and then 0x18.
  for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
  // These 8 bytes take the fill from 56 to 64, so the last block is compressed before the state is
  // read.
  add(length, 8);
  constexpr char Digits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint32_t word : state_) {
    for (int shift = 28; shift >= 0; shift -= 4) text += Digits[(word >> shift) & 0xF];
  }
  return text;
}

void Sha256::compress(const unsigned char* block) {
  std::array<std::uint32_t, 64> schedule{};
  for (std::size_t i = 0; i < 16; ++i) {
    // Widened before the shift, as a byte would otherwise become a signed int, and read highest
    // byte first whatever the machine's own order.
    schedule[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
                  std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
  }
  // Each word draws on those 16, 15, 7 and 2 places before it, so they are made in rising order.
  // Sums wrap modulo 2^32, as the hash requires.
  for (std::size_t i = 16; i < 64; ++i) {
    const std::uint32_t s0 = rotatedRight(schedule[i - 15], 7) ^
                             rotatedRight(schedule[i - 15], 18) ^ (schedule[i - 15] >> 3);
    const std::uint32_t s1 = rotatedRight(schedule[i - 2], 17) ^ rotatedRight(schedule[i - 2], 19) ^
                             (schedule[i - 2] >> 10);
    schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
  }
  std::array<std::uint32_t, 8> w = state_;  // a b c d e f g h
  for (std::size_t i = 0; i < 64; ++i) {
    const std::uint32_t s1 =
        rotatedRight(w[4], 6) ^ rotatedRight(w[4], 11) ^ rotatedRight(w[4], 25);
    // Takes each bit from w[5] where w[4] has a 1, and from w[6] where it has a 0.
    const std::uint32_t choice = (w[4] & w[5]) ^ (~w[4] & w[6]);
    const std::uint32_t t1 = w[7] + s1 + choice + RoundConstants[i] + schedule[i];
    const std::uint32_t s0 =
        rotatedRight(w[0], 2) ^ rotatedRight(w[0], 13) ^ rotatedRight(w[0], 22);
    const std::uint32_t majority = (w[0] & w[1]) ^ (w[0] & w[2]) ^ (w[1] & w[2]);
    const std::uint32_t t2 = s0 + majority;
    // The list is built in full from the old words before it is assigned, so none is overwritten
    // before it is read.
    w = {t1 + t2, w[0], w[1], w[2], w[3] + t1, w[4], w[5], w[6]};
  }
  // Adds to the state from before the block, which is why the rounds worked on a copy.
  for (std::size_t i = 0; i < 8; ++i) state_[i] += w[i];
}

}  // namespace wheelbase
