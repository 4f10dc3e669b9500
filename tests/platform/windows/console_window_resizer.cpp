// Sets the window of the console it runs in, as a user dragging its frame would, for the
// end-to-end tests: a console host may send no record when only the window changes.
//   console_window_resizer COLUMNS ROWS [GO DONE [buffer]]
// With GO and DONE it waits (up to 30 s) for the file GO to exist before it sets the window,
// and then creates the file DONE; with "buffer" it makes the buffer the window's size too,
// once the window is (a buffer never smaller than its window).
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5 && argc != 6) return 2;
  if (argc >= 5) {
    for (int waited = 0; GetFileAttributesA(argv[3]) == INVALID_FILE_ATTRIBUTES; ++waited) {
      if (waited == 600) return 1;
      Sleep(50);
    }
  }
  const HANDLE output =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  const SMALL_RECT window{0, 0, static_cast<SHORT>(std::atoi(argv[1]) - 1),
                          static_cast<SHORT>(std::atoi(argv[2]) - 1)};
  if (!SetConsoleWindowInfo(output, TRUE, &window)) return 1;
  const COORD buffer{static_cast<SHORT>(window.Right + 1), static_cast<SHORT>(window.Bottom + 1)};
  if (argc == 6 && !SetConsoleScreenBufferSize(output, buffer)) return 1;
  if (argc >= 5) {
    CloseHandle(CreateFileA(argv[4], GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  }
  return 0;
}
