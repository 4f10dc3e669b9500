/* The command line's work on standard input with the least a program can do, for input of
 * plain decimals only (digits, at most one point): each line read as the entry reads it,
 * stored in single precision, the model's range tests and formula carried in long double,
 * the speed's tenths rounded half up with integers, and "VALUE<TAB>RESULT" written back
 * through one buffer. A line longer than the entry reads ends it with status 65. */
#include <stdint.h>
#include <string.h>
#include <unistd.h>

enum { BlockSize = 64 * 1024, LongestLine = 255 };

static char input[BlockSize];
static char output[BlockSize + 1024];
static size_t outputUsed;

static int flushOutput(void) {
  size_t done = 0;
  while (done < outputUsed) {
    const ssize_t written = write(1, output + done, outputUsed - done);
    if (written <= 0) return -1;
    done += (size_t)written;
  }
  outputUsed = 0;
  return 0;
}

static void put(const char* text, size_t length) {
  memcpy(output + outputUsed, text, length);
  outputUsed += length;
}

/* 10^n with a 64-bit significand, by squaring, as the entry's reader makes it. */
static long double powerOfTen(long n) {
  long double result = 1;
  long double square = 10;
  for (; n > 0; n >>= 1) {
    if (n & 1) result *= square;
    square *= square;
  }
  return result;
}

static long double readDecimal(const char* text, size_t length) {
  uint64_t digits = 0;
  int digitCount = 0;
  long fractionDigits = 0;
  int seenPoint = 0;
  for (size_t i = 0; i < length; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++digitCount <= 18) digits = digits * 10 + (uint64_t)(c - '0');
      if (seenPoint) ++fractionDigits;
    } else if (c == '.' && !seenPoint) {
      seenPoint = 1;
    } else {
      break;
    }
  }
  if (digitCount == 0 || digitCount > 18) return 0;
  return (long double)digits / powerOfTen(fractionDigits);
}

/* The speed for a stored reduction, or a negative number outside the model. */
static float speedOf(float w) {
  const double wide = w;
  const long double x = w;
  if (wide < 0.01) return -1;
  if (wide < 5) {
    long double a = x * (long double)0.4;
    a = a + 13;
    long double b = x * x;
    b = b * (long double)0.2;
    return (float)(a + b);
  }
  if (wide < 13) {
    const long double a = x * (long double)2.5;
    return (float)(a + (long double)7.5);
  }
  if (wide == 13) {
    long double a = x * (long double)762.308;
    a = (long double)5183.333 - a;
    long double b = x * x;
    b = b * (long double)28.205;
    return (float)(a + b);
  }
  return -1;
}

/* A speed of the model (13 to 40) as "##.#": its tenths, half up, from the single value's
 * bits (a 24-bit significand times a power of two from 2^-20 to 2^-18). */
static void putSpeed(float speed) {
  uint32_t bits;
  memcpy(&bits, &speed, sizeof bits);
  const uint64_t significand = (bits & 0x7FFFFFu) | 0x800000u;
  const unsigned shift = 150u - ((bits >> 23) & 0xFFu);
  const unsigned tenths = (unsigned)((10 * significand + ((uint64_t)1 << (shift - 1))) >> shift);
  char text[4];
  text[0] = (char)('0' + tenths / 100);
  text[1] = (char)('0' + tenths / 10 % 10);
  text[2] = '.';
  text[3] = (char)('0' + tenths % 10);
  put(text, sizeof text);
}

static int answer(const char* line, size_t length) {
  if (length > LongestLine) return -1;
  if (length == 0) return 0;
  put(line, length);
  put("\t", 1);
  const float speed = speedOf((float)readDecimal(line, length));
  if (speed < 0) {
    put("out of range", 12);
  } else {
    putSpeed(speed);
  }
  put("\n", 1);
  return 0;
}

int main(void) {
  size_t kept = 0;
  for (;;) {
    const ssize_t count = read(0, input + kept, sizeof input - kept);
    if (count < 0) return 74;
    if (count == 0) break;
    const size_t end = kept + (size_t)count;
    size_t start = 0;
    for (const char* newline; (newline = memchr(input + start, '\n', end - start));) {
      if (answer(input + start, (size_t)(newline - input) - start) != 0) return 65;
      start = (size_t)(newline - input) + 1;
      if (outputUsed >= BlockSize && flushOutput() != 0) return 74;
    }
    kept = end - start;
    if (kept > LongestLine) return 65;
    memmove(input, input + start, kept);
  }
  if (answer(input, kept) != 0) return 65;
  return flushOutput() == 0 ? 0 : 74;
}
