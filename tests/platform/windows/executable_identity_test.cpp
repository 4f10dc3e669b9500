// The built program carries its identity and its manifest, read as Explorer and the loader
// read them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace wheelbase {
namespace {

// The program beside the tests, on wine's drive for this machine's files; the path is UTF-8,
// and may hold letters outside ASCII.
std::wstring programPath() {
  // The two string literals join at compile time, so WBS_PROGRAM must itself be a string literal,
  // holding an absolute path.
  const std::string path = "Z:" WBS_PROGRAM;
  // UTF-16 never needs more units than UTF-8 has bytes, so a unit per byte is room enough: "é"
  // takes 2 bytes and 1 unit.
  std::wstring wide(path.size(), L'\0');
  // The source length is given, so no closing null is counted and the result cuts the string to
  // the units written. A failed conversion gives 0, and so an empty path.
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  return wide;
}

// Each UTF-16 unit outside ASCII becomes one '?', so a stray letter in a resource string shows up
// as a mismatch with the ASCII text expected.
std::string narrow(const wchar_t* text) {
  std::string out;
  for (; *text != 0; ++text) out += *text < 0x80 ? static_cast<char>(*text) : '?';
  return out;
}

// Reads the version resource into a buffer afresh for each test. What VerQueryValueW hands out
// points into that buffer, so it must not be resized while such a pointer is in use.
class ExecutableIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    const DWORD size = GetFileVersionInfoSizeW(programPath().c_str(), nullptr);
    // A failure here ends SetUp, and GoogleTest then skips the test's body, which would have
    // nothing to query.
    ASSERT_GT(size, 0u) << "no version resource";
    info.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(programPath().c_str(), 0, size, info.data()));
  }
  // The key's hex digits name the language and code page of the string table; a string filed under
  // another pair counts as missing. A missing string comes back empty, so the comparison fails
  // without a null pointer being read.
  std::string text(const wchar_t* name) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return "";
    return narrow(static_cast<const wchar_t*>(value));
  }
  std::vector<char> info;
};

TEST_F(ExecutableIdentity, TheVersionResourceNamesTheProductAndItsOneVersion) {
  EXPECT_EQ(text(L"ProductName"), "wheelbase-speed");
  EXPECT_EQ(text(L"FileDescription"),
            "Motorcycle Speed Estimation via Wheelbase Reduction (Fork Crush)");
  EXPECT_EQ(text(L"FileVersion"), WBS_VERSION);
  EXPECT_EQ(text(L"ProductVersion"), WBS_VERSION);
  EXPECT_EQ(text(L"CompanyName"), "the wheelbase-speed authors");
  EXPECT_EQ(text(L"LegalCopyright"),
            "Copyright (C) " WBS_LICENCE_YEAR " the wheelbase-speed authors; MIT licence");
  EXPECT_EQ(text(L"OriginalFilename"), "wheelbase-speed.exe");

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &value, &length));
  const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
  // Each 32-bit field packs two 16-bit numbers, the earlier one in the high half: 0x00010002
  // prints as "1.2". The resource holds four numbers, hence the ".0" after the version below.
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%lu.%lu.%lu.%lu", fixed.dwFileVersionMS >> 16,
                fixed.dwFileVersionMS & 0xFFFF, fixed.dwFileVersionLS >> 16,
                fixed.dwFileVersionLS & 0xFFFF);
  EXPECT_EQ(std::string(numbers), WBS_VERSION ".0");
  EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
  EXPECT_EQ(fixed.dwProductVersionLS, fixed.dwFileVersionLS);
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
}

// An icon group as the resource compiler stores it: a header, then an entry per image.
#pragma pack(push, 2)
struct IconGroupEntry {
  // Packed to 2 bytes an entry takes 14 bytes, as stored; natural alignment would pad it to 16 and
  // misread the entries after the first.
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitsPerPixel;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)
// RT_GROUP_ICON and RT_ICON, which the headers give only in the ANSI form.
const wchar_t* const IconGroupType = MAKEINTRESOURCEW(14);
const wchar_t* const IconType = MAKEINTRESOURCEW(3);

// The program's first icon group (the one Explorer and the console window show) holds its own
// icon at 16, 32 and 48 pixels in 32-bit colour, each with some cells opaque and some clear (a
// round dial on a clear ground), as Windows loads them.
TEST(ExecutableIcon, HoldsTheProgramsIconAt16And32And48Pixels) {
  // Mapped as data, the program's resources can be read without running its code.
  const HMODULE program = LoadLibraryExW(programPath().c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  const HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(1), IconGroupType);
  ASSERT_NE(group, nullptr) << "no icon";
  // The header is three WORDs with the image count last, so the entries begin at byte 6. The count
  // must be exact, as the loop reads three entries.
  const auto* header = static_cast<const WORD*>(LockResource(LoadResource(program, group)));
  ASSERT_EQ(header[2], 3) << "images in the group";
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 3);
  const int sizes[] = {16, 32, 48};
  for (int index = 0; index < 3; ++index) {
    const IconGroupEntry& entry = entries[index];
    SCOPED_TRACE(sizes[index]);
    EXPECT_EQ(entry.width, sizes[index]);
    EXPECT_EQ(entry.height, entry.width);
    EXPECT_EQ(entry.bitsPerPixel, 32);
    const HRSRC image = FindResourceW(program, MAKEINTRESOURCEW(entry.id), IconType);
    ASSERT_NE(image, nullptr);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, image)));
    const auto& info = *reinterpret_cast<const BITMAPINFOHEADER*>(bytes);
    // Only the width is compared: in an icon, biHeight covers the colour rows and the mask rows
    // together, 32 for a 16-pixel image.
    ASSERT_EQ(info.biWidth, entry.width);
    const BYTE* pixels = bytes + info.biSize;
    int opaque = 0;
    int clear = 0;
    // Four bytes a pixel, alpha last. At 16 pixels that is 256 pixels, of which more than 128 must
    // be opaque; a partly transparent one counts as neither.
    for (int pixel = 0; pixel < entry.width * entry.width; ++pixel) {
      opaque += pixels[4 * pixel + 3] == 255 ? 1 : 0;
      clear += pixels[4 * pixel + 3] == 0 ? 1 : 0;
    }
    EXPECT_GT(opaque, entry.width * entry.width / 2);
    EXPECT_GT(clear, 0);
    EXPECT_NE(CreateIconFromResourceEx(const_cast<BYTE*>(bytes), SizeofResource(program, image),
                                       TRUE, 0x00030000, entry.width, entry.width, 0),
              nullptr);
  }
  FreeLibrary(program);
}

TEST(ExecutableManifest, AsksForTheInvokersRightsUtf8AndLongPaths) {
  const HMODULE program = LoadLibraryExW(programPath().c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr) << "no application manifest";
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
  // The resource has no closing null to rely on, so its size bounds the copy, which also outlives
  // the unloading below.
  const std::string manifest(bytes, SizeofResource(program, found));
  FreeLibrary(program);
  EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker")"), std::string::npos);
  EXPECT_NE(manifest.find(R"(<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/)"
                          R"(WindowsSettings">UTF-8</activeCodePage>)"),
            std::string::npos);
  EXPECT_NE(manifest.find(R"(<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/)"
                          R"(WindowsSettings">true</longPathAware>)"),
            std::string::npos);
  EXPECT_NE(manifest.find(R"(version=")" WBS_VERSION R"(.0")"), std::string::npos);
}

}  // namespace
}  // namespace wheelbase
