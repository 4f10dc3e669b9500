// Prints the modes of the console it runs in, for the end-to-end tests to see what a program
// before it left behind.
#include <windows.h>

#include <cstdio>

int main() {
  DWORD input = 0;
  DWORD output = 0;
  GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &input);
  GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &output);
  std::printf("console modes: input %04lx output %04lx end\n", input, output);
  return 0;
}
