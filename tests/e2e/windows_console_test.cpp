// The Windows program under wine in a pseudo-terminal: wine's console draws the cells the
// program writes as VT sequences, read here through libvterm like the POSIX program's. Wine
// makes the terminal raw only once the first key arrives, so the terminal neither echoes nor
// edits lines from the start; it passes neither resizes nor Ctrl+C as a key.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/screens.h"
#include "tests/support/pty_session.h"
#include "tests/support/shell_quoted.h"

namespace wheelbase::testing {
namespace {

using namespace std::chrono_literals;

// Wine in the build's private prefix, as cmake/wine-environment says.
const std::vector<std::string> WineVariables = [] {
  std::vector<std::string> variables = {"WINEPREFIX=" WBS_WINE_PREFIX};
  std::istringstream environment(WBS_WINE_ENVIRONMENT);
  for (std::string variable; environment >> variable;) variables.push_back(variable);
  return variables;
}();

// The program under wine, as a shell command.
std::string underWine(const std::string& arguments) {
  std::string command;
  for (const std::string& variable : WineVariables) {
    const std::size_t name = variable.find('=') + 1;
    command += variable.substr(0, name) + shellQuoted(variable.substr(name)) + " ";
  }
  return command + "wine " + shellQuoted(WBS_BINARY) + arguments;
}

// The POSIX program, as a shell command.
std::string posixProgram(const std::string& arguments) {
  return shellQuoted(WBS_POSIX_BINARY) + arguments;
}

PtySession::Options windowsProgram() {
  PtySession::Options options = program();
  options.wrapper = {{"wine"}};
  options.keysUnedited = true;
  options.environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
  options.environment.insert(options.environment.end(), WineVariables.begin(), WineVariables.end());
  return options;
}

// A program under wine's cmd, sharing its console as under a shell on Windows: `command` is
// cmd's, with Windows paths; it starts in the Windows build's folder, so that the build's
// programs are named from there (Program, ModeProbe, WindowResizer), whatever the blanks in
// the folder's own path.
PtySession::Options fromCmd(const std::string& command) {
  PtySession::Options options = windowsProgram();
  options.wrapper = {{"wine", "cmd", "/c"}};
  options.binary = command;
  options.workingDirectory = WBS_WINDOWS_BUILD;
  return options;
}
const std::string Program = "wheelbase-speed.exe";
const std::string ModeProbe = "tests\\console_mode_probe.exe";
const std::string WindowResizer = "tests\\console_window_resizer.exe";

// A path of this machine as a path on wine's drive Z:.
std::string windowsPath(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return "Z:" + path;
}

bool tooSmallNoticeShown(const VtermScreen& screen) {
  return screen.row(1).find("80 x 24") != std::string::npos;
}

const std::string ClosingMessage = "Press any key to close this window.";
const std::string Refusal = "wheelbase-speed: standard input and output";

// The first row that starts with `text`, 0 when none does.
int rowOf(const VtermScreen& screen, std::string_view text) {
  for (int r = 1; r <= screen.rows(); ++r) {
    if (screen.row(r).starts_with(text)) return r;
  }
  return 0;
}

// What the console mode probe printed, once it has printed it all; empty before.
std::string probedModes(const VtermScreen& screen) {
  for (int r = 1; r <= screen.rows(); ++r) {
    const std::string text = screen.row(r);
    const std::size_t at = text.find("console modes:");
    const std::size_t end = text.find(" end", at);
    if (at != std::string::npos && end != std::string::npos) return text.substr(at, end - at);
  }
  return "";
}
bool probed(const VtermScreen& screen) {
  return !probedModes(screen).empty();
}

// What a shell command writes on standard output, and its exit status.
struct Ran {
  std::string output;
  int status = -1;
};
Ran run(const std::string& command) {
  Ran ran;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return ran;
  char block[4096];
  for (std::size_t count; (count = fread(block, 1, sizeof block, pipe)) > 0;) {
    ran.output.append(block, count);
  }
  const int raw = pclose(pipe);
  ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return ran;
}

// The CPU time a running process has used, from its kernel accounting.
double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A folder of this machine's own for one test, removed with what it holds.
class TestFolder {
 public:
  TestFolder() {
    char name[] = "/tmp/wbs-windows-XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
  }
  ~TestFolder() {
    for (const std::string& file : files_) std::remove(file.c_str());
    rmdir(path_.c_str());
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  // The path of a file of the folder, removed with it; the file is not made.
  std::string path(const std::string& name) {
    files_.push_back(path_ + "/" + name);
    return files_.back();
  }
  // A file of the folder with these bytes; its path.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string made = path(name);
    std::ofstream(made, std::ios::binary) << bytes;
    return made;
  }

 private:
  std::string path_;
  std::vector<std::string> files_;
};

TEST(WindowsConsole, TitleScreenWithTheCursorAfterTheQuestionMark) {
  PtySession session(windowsProgram());
  ASSERT_TRUE(session.waitFor(
      [](const VtermScreen& s) { return titleShown(s) && s.cursorVisible(); }, 30s));
  expectRows(session.screen(), titleRows(""));
  EXPECT_EQ(session.screen().cursorRow(), 12);
  EXPECT_EQ(session.screen().cursorColumn(), 61);
}

TEST(WindowsConsole, AResultThenTheAccuracyStatementThenTheFarewellAndStatus0) {
  PtySession session(windowsProgram());
  ASSERT_TRUE(session.waitFor(titleShown, 30s));
  session.send("5.1\r");
  ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
  expectRows(session.screen(), resultRows("5.1", "20.3"));

  session.send("y");
  ASSERT_TRUE(session.waitForRow(21, statementRows().at(21)));
  expectRows(session.screen(), statementRows());
  session.send("\r");
  ASSERT_TRUE(session.waitForRow(22, RunAgainQuestion));

  const auto asked = std::chrono::steady_clock::now();
  session.send("n");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));
  expectRows(session.screen(), farewellRows());
  EXPECT_EQ(session.screen().cell(8, 23), U'╔');
  EXPECT_EQ(session.waitExit(20s), 0);
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
  EXPECT_GE(waited.count(), 5.0);
  EXPECT_LT(waited.count(), 15.0);
  expectRows(session.screen(), farewellRows());
  // The pause sleeps: a spinning one would use about 5 s of CPU.
  const timeval& user = session.usage().ru_utime;
  const timeval& system = session.usage().ru_stime;
  EXPECT_LT(user.tv_sec + system.tv_sec + (user.tv_usec + system.tv_usec) / 1e6, 2.5);
}

TEST(WindowsConsole, HelpScreenThenTheTitleAgainByAKeyWithoutACharacter) {
  PtySession session(windowsProgram());
  ASSERT_TRUE(session.waitFor(titleShown, 30s));
  session.send("99\r");
  ASSERT_TRUE(session.waitForRow(23, helpRows().at(23)));
  expectRows(session.screen(), helpRows());
  session.send("\x1b[A");  // Up: a key without a character
  ASSERT_TRUE(session.waitFor(
      [](const VtermScreen& v) { return titleShown(v) && v.row(23) == blanks(80); }));
  expectRows(session.screen(), titleRows(""));
}

TEST(WindowsConsole, BackspaceEditsTheEntryAndOutOfRangeIsSaid) {
  PtySession session(windowsProgram());
  ASSERT_TRUE(session.waitFor(titleShown, 30s));
  session.send("88\x7f");  // Backspace erases the last
  session.send("3.01\r");  // 83.01
  const auto outOfRange = outOfRangeRows("83.01");
  ASSERT_TRUE(session.waitForRow(20, outOfRange.at(20)));
  expectRows(session.screen(), outOfRange);
  // Waiting for a key uses no CPU: a spinning wait would use about a second.
  const double before = cpuSeconds(session.programPid());
  session.drain(1s);
  EXPECT_LT(cpuSeconds(session.programPid()) - before, 0.25);
}

// Waits (as the program runs) for the resizer's file DONE; false when it did not come.
bool resized(PtySession& session, const std::string& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (access(done.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < deadline) {
    session.drain(20ms);
  }
  return access(done.c_str(), F_OK) == 0;
}

// The window made larger without a record (as SetConsoleWindowInfo does under wine), also by
// its bottom edge alone: the key typed next finds it large enough, brings the screen back and
// is served there.
TEST(WindowsConsole, AWindowEnlargedWithoutARecordIsDrawnAndServedByTheNextKey) {
  for (const std::string small : {"60 20", "80 20"}) {
    SCOPED_TRACE(small);
    TestFolder folder;
    const std::string go = folder.path("go");
    const std::string done = folder.path("done");
    PtySession session(fromCmd(WindowResizer + " " + small + " & start /b " + WindowResizer +
                               " 80 25 " + windowsPath(go) + " " + windowsPath(done) + " & " +
                               Program));
    ASSERT_TRUE(session.waitFor(tooSmallNoticeShown, 30s));
    std::ofstream(go).close();
    ASSERT_TRUE(resized(session, done));
    session.send("1");
    ASSERT_TRUE(session.waitFor(titleShown));
    ASSERT_TRUE(session.waitForRow(12, titleRows("1").at(12)));
    expectRows(session.screen(), titleRows("1"));
  }
}

// The window and buffer made small during the farewell's pause by a program that shares the
// console: no record comes, and the pause reads no input, so the window is read once more at
// the end, and the farewell's text stays as plain lines cut at its width, none lost.
TEST(WindowsConsole, TheEndInAConsoleMadeSmallDuringThePauseLeavesTheFarewellsText) {
  TestFolder folder;
  const std::string go = folder.path("go");
  const std::string done = folder.path("done");
  PtySession session(fromCmd("start /b " + WindowResizer + " 60 20 " + windowsPath(go) + " " +
                             windowsPath(done) + " buffer & " + Program));
  ASSERT_TRUE(session.waitFor(titleShown, 30s));
  session.send("5.1\r");
  ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
  session.send("n");
  ASSERT_TRUE(session.waitForRow(23, RunAgainQuestion));
  session.send("n");
  ASSERT_TRUE(session.waitForRow(21, SignatureLine));
  std::ofstream(go).close();
  ASSERT_TRUE(resized(session, done));
  const std::size_t mark = session.bytesReceived();
  EXPECT_EQ(session.waitExit(20s), 0);
  session.drain(200ms);
  const std::string after(session.receivedSince(mark));
  EXPECT_NE(after.find("Jo Tallmer,P.I., Lic# 5930"), std::string::npos)
      << "the farewell's text was not written again in the small window";
  EXPECT_GT(rowOf(session.screen(), SignatureLine), 0);
}

// Keys typed while a small console shows the notice are read and dropped: a calculation and
// both answers typed there neither end the program nor wait for the next screen.
TEST(WindowsConsole, KeysTypedBehindTheNoticeInASmallConsoleAreDropped) {
  PtySession::Options options = windowsProgram();
  options.rows = 20;
  options.columns = 60;
  PtySession session(options);
  ASSERT_TRUE(session.waitFor(tooSmallNoticeShown, 30s));
  session.send("5.1\rnn");
  EXPECT_FALSE(session.waitExit(12s).has_value()) << "the keys behind the notice ended the run";
  EXPECT_TRUE(tooSmallNoticeShown(session.screen()));
}

// Wine's console sends Esc as its virtual key without a character.
TEST(WindowsConsole, EscErasesTheWholeEntry) {
  PtySession session(windowsProgram());
  ASSERT_TRUE(session.waitFor(titleShown, 30s));
  session.send("12");
  ASSERT_TRUE(session.waitForRow(12, titleRows("12").at(12)));
  session.send("\x1b");
  ASSERT_TRUE(session.waitForRow(12, titleRows("").at(12)));
  session.send("5.1\r");
  ASSERT_TRUE(session.waitForRow(22, AccuracyQuestion));
  expectRows(session.screen(), resultRows("5.1", "20.3"));
}

// Wine tells a program started straight from a Unix shell that it is the only process of its
// console, as Windows tells one started by a double-click: after a report it waits for a key.
TEST(WindowsConsole, ANumberTooLargeEndsWithError6AndAConsoleOfItsOwnWaitsForAKey) {
  PtySession session(windowsProgram());
  ASSERT_TRUE(session.waitFor(titleShown, 30s));
  session.send("1E39\r");
  ASSERT_TRUE(session.waitForRow(15, ClosingMessage, 20s));
  EXPECT_EQ(session.screen().row(13), blanks(80));
  EXPECT_EQ(session.screen().row(14), row(1, "Error 6  at pgm-ctr: 3 "));
  EXPECT_FALSE(session.waitExit(500ms));
  session.send("x");
  EXPECT_EQ(session.waitExit(20s), 6);
}

// Started from cmd, the program shares its console and never waits; it leaves the console's
// modes as it found them, so cmd gets its echo and line editing back.
TEST(WindowsConsole, FromCmdAnErrorEndsAtOnceAndTheConsoleModesAreAsFound) {
  PtySession before(fromCmd(ModeProbe));
  ASSERT_TRUE(before.waitFor(probed, 30s));
  const std::string found = probedModes(before.screen());
  EXPECT_EQ(before.waitExit(20s), 0);

  PtySession session(fromCmd(Program + " & " + ModeProbe));
  ASSERT_TRUE(session.waitFor(titleShown, 30s));
  session.send("1E39\r");
  ASSERT_TRUE(session.waitFor(probed, 20s));
  EXPECT_EQ(session.screen().row(14).substr(0, 23), "Error 6  at pgm-ctr: 3 ");
  EXPECT_EQ(probedModes(session.screen()), found);
  EXPECT_EQ(rowOf(session.screen(), ClosingMessage), 0);
  EXPECT_EQ(session.waitExit(20s), 0);
}

// Refused because its output is no console: alone in the console it waits with the message on
// the row below the refusal; from cmd it ends at once. (Wine's console reads its keys from
// wine's own standard input, so here the output is redirected.)
TEST(WindowsConsole, ARefusalWaitsForAKeyOnlyInAConsoleOfItsOwn) {
  PtySession::Options alone = windowsProgram();
  alone.wrapper = {{"sh", "-c"}};
  alone.binary = underWine(" >/dev/null");
  PtySession session(alone);
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return rowOf(s, ClosingMessage) > 1; }, 30s));
  const int below = rowOf(session.screen(), ClosingMessage);
  EXPECT_TRUE(session.screen().row(1).starts_with(Refusal)) << session.screen().row(1);
  EXPECT_NE(session.screen().row(below - 1), blanks(80));
  EXPECT_FALSE(session.waitExit(500ms));
  session.send("\r");
  EXPECT_EQ(session.waitExit(20s), 1);

  PtySession shared(fromCmd(Program + " > NUL"));
  EXPECT_EQ(shared.waitExit(30s), 1);
  EXPECT_TRUE(shared.screen().row(1).starts_with(Refusal)) << shared.screen().row(1);
  EXPECT_EQ(rowOf(shared.screen(), ClosingMessage), 0);
}

// The command line gives the same lines, byte for byte, as the POSIX program's.
TEST(WindowsConsole, TheCommandLineAnswersAsThePosixProgramDoes) {
  const std::string values =
      "printf '0\\n0.01\\n0.011\\n1\\n4.99999952\\n5\\n5.1\\n12.99999905\\n"
      "13\\n13.00000095\\n99\\n&H63\\n-5\\n1E39\\nx\\n'";
  const Ran posix = run(values + " | " + posixProgram(" -"));
  const Ran windows = run(values + " | " + underWine(" -"));
  EXPECT_EQ(windows.output, posix.output);
  EXPECT_EQ(windows.status, posix.status);
  EXPECT_EQ(windows.status, 1);

  const std::string explain = " --explain 0.01 12 13.5 1E39";
  EXPECT_EQ(run(underWine(explain)).output, run(posixProgram(explain)).output);
  EXPECT_EQ(run(underWine(" --bogus 2>/dev/null")).status, 2);
}

// The .exe validates itself with the same checks and the same outcome as the POSIX program,
// naming its own build; into a pipe it writes no line of progress.
TEST(WindowsConsole, TheSelfTestMakesThePosixProgramsChecksAndNamesItsBuild) {
  const Ran windows = run(underWine(" --self-test 2>&1"));
  const Ran posix = run(posixProgram(" --self-test"));
  EXPECT_EQ(windows.status, 0);
  EXPECT_TRUE(windows.output.ends_with("\nResult:       PASSED\n")) << windows.output;
  EXPECT_NE(windows.output.find("\nBuilt for:    Windows x86-64, GCC "), std::string::npos)
      << windows.output;
  // The .exe's own hash, as sha256sum gives it, and the version of Windows that wine plays.
  const Ran hash = run("sha256sum < " + shellQuoted(WBS_BINARY));
  EXPECT_NE(windows.output.find("\nSHA-256:      " + hash.output.substr(0, 64) + "\n"),
            std::string::npos)
      << windows.output;
  EXPECT_TRUE(std::regex_search(windows.output,
                                std::regex("\nSystem: +Windows [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << windows.output;
  // Only the build, its file, the system and the time of the run differ.
  const auto checks = [](const std::string& record) {
    std::istringstream lines(record);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
      const bool ofTheCopy = line.starts_with("Built for:") || line.starts_with("SHA-256:") ||
                             line.starts_with("System:") || line.starts_with("Run:");
      if (!ofTheCopy) kept += line + "\n";
    }
    return kept;
  };
  EXPECT_EQ(checks(windows.output), checks(posix.output));
}

// In a console the progress shows on standard error, one line that the record then replaces.
TEST(WindowsConsole, TheSelfTestShowsItsProgressInAConsoleThenOnlyTheRecord) {
  PtySession::Options options = windowsProgram();
  options.arguments = {"--self-test"};
  PtySession session(options);
  ASSERT_TRUE(session.waitFor(
      [](const VtermScreen& s) {
        for (int r = 1; r <= s.rows(); ++r) {
          if (s.row(r).starts_with("Result:       PASSED")) return true;
        }
        return false;
      },
      60s));
  // A console of its own: the record stays until a key.
  ASSERT_TRUE(session.waitFor([](const VtermScreen& s) { return rowOf(s, ClosingMessage) > 0; }));
  session.send("q");
  EXPECT_EQ(session.waitExit(30s), 0);
  EXPECT_NE(std::string(session.receivedSince(0)).find("% of the values"), std::string::npos);
  for (int r = 1; r <= session.screen().rows(); ++r) {
    EXPECT_EQ(session.screen().row(r).find("% of the values"), std::string::npos) << r;
  }
}

// /? is the help, which says how typed values end there; Ctrl+Z at a line's end, alone or
// after a value, ends them after that line (what a console's Ctrl+Z and Enter give; wine's
// console drops a typed Ctrl+Z, so here it comes through a pipe); /5 is a value.
TEST(WindowsConsole, TheCommandLineFollowsWindowsConventions) {
  const Ran help = run(underWine(" /?"));
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("end with Ctrl+Z and Enter."), std::string::npos) << help.output;
  const Ran typed = run("printf '5\\r\\n\\032\\r\\n6\\r\\n' | " + underWine(" - /5"));
  EXPECT_EQ(typed.output, "5\t20.0\n/5\tnot a number\n");
  EXPECT_EQ(typed.status, 1);
  const Ran afterAValue = run("printf '5\\r\\n12\\032\\r\\n6\\r\\n' | " + underWine(" - 7"));
  EXPECT_EQ(afterAValue.output, "5\t20.0\n12\t37.5\n7\t25.0\n");
}

// A reader that went away (| head -1) ends the program quietly with 141, as on POSIX.
TEST(WindowsConsole, AReaderThatWentAwayEndsItQuietly) {
  const std::string status = std::string(WBS_WINE_PREFIX) + "/../reader-gone-status";
  const Ran ran = run("yes 5 | head -n 100000 | { " + underWine(" - 2>&1") + "; echo $? > " +
                      shellQuoted(status) + "; } | head -n 1");
  EXPECT_EQ(ran.output, "5\t20.0\n");
  std::ifstream file(status);
  int code = -1;
  file >> code;
  EXPECT_EQ(code, 141);
}

// Text outside ASCII shows on the console as typed, whatever the console's code page; to a pipe
// it goes as UTF-8, as from the POSIX program.
TEST(WindowsConsole, ValuesOutsideAsciiShowAsTyped) {
  PtySession::Options options = windowsProgram();
  options.wrapper = {{"wine", WBS_BINARY}};
  options.binary = "5.1\u00e9";
  PtySession session(options);
  ASSERT_TRUE(
      session.waitFor([](const VtermScreen& s) { return rowOf(s, ClosingMessage) > 0; }, 30s));
  EXPECT_EQ(session.screen().row(1), "5.1\u00e9" + blanks(4) + "20.3" + blanks(68));
  session.send("q");
  EXPECT_EQ(session.waitExit(20s), 0);

  const std::string values = " 5.1\u00e9 \u20ac12 \u4e2d";
  EXPECT_EQ(run(underWine(values)).output, run(posixProgram(values)).output);

  // Typed on the console, read as Unicode too: the console's echo, then the answer.
  options.binary = "-";
  PtySession typed(options);
  typed.send("5.1\u00e9\r");
  ASSERT_TRUE(typed.waitForRow(2, "5.1\u00e9" + blanks(4) + "20.3", 30s));
  EXPECT_EQ(typed.screen().row(1), "5.1\u00e9" + blanks(76));
}

// A file dragged onto the .exe: Explorer starts it with the file's path, in a console of its
// own. The file's lines are answered, and the window waits for a key so that they can be read;
// its title is the program's name meanwhile. From cmd the same file is answered without a wait.
TEST(WindowsConsole, AFileDroppedOnTheProgramIsAnsweredAndTheWindowWaitsForAKey) {
  TestFolder folder;
  const std::string file = windowsPath(folder.file("crash values.txt", "5.1\r\n12\r\nx\r\n"));
  PtySession::Options options = windowsProgram();
  options.wrapper = {{"wine", WBS_BINARY}};
  options.binary = file;
  PtySession session(options);
  ASSERT_TRUE(session.waitForRow(4, ClosingMessage, 30s));
  EXPECT_EQ(session.screen().row(1), "5.1" + blanks(5) + "20.3" + blanks(68));
  EXPECT_EQ(session.screen().row(2), "12" + blanks(6) + "37.5" + blanks(68));
  EXPECT_EQ(session.screen().row(3), "x" + blanks(7) + "not a number" + blanks(60));
  EXPECT_NE(std::string(session.receivedSince(0)).find("wheelbase-speed\a"), std::string::npos)
      << "the title is not the program's name";
  EXPECT_FALSE(session.waitExit(500ms));
  session.send("q");
  EXPECT_EQ(session.waitExit(20s), 1);
  // The title found (wine gives none) comes back at the end. (From cmd, cmd sets its own.)
  const std::string sent(session.receivedSince(0));
  const std::size_t last = sent.rfind("\x1b]0;");
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(sent.substr(last, sent.find('\a', last) - last), "\x1b]0;wheelbase-speed");
  EXPECT_NE(sent.rfind("\x1b]0;wheelbase-speed\a", last), std::string::npos);

  // (cmd gets its command line through wine, which would escape the quotes of a blank.)
  PtySession shared(fromCmd(Program + " " + windowsPath(folder.file("values.txt", "5.1\r\n12"))));
  EXPECT_EQ(shared.waitExit(30s), 0);
  EXPECT_EQ(shared.screen().row(2).substr(0, 12), "12" + blanks(6) + "37.5");
  EXPECT_EQ(rowOf(shared.screen(), ClosingMessage), 0);
}

// --keycodes shows beside each key's PC code the key events the console sent for it: virtual
// key, scan code, character and control-key state (the key-ups say nothing and are left out).
TEST(WindowsConsole, TheKeyCodesShowTheConsolesKeyEvents) {
  PtySession::Options options = windowsProgram();
  options.arguments = {"--keycodes"};
  PtySession session(options);
  ASSERT_TRUE(session.waitForRow(2, "Press the same key three times in a row to end.", 30s));
  const struct {
    std::string bytes;
    std::string row;
  } keys[] = {
      {"a", row(1, "97       vk 41 sc 1e ch 0061 cks 0000")},
      {"\x1b[A", row(1, "0;72     vk 26 sc 48 ch 0000 cks 0000")},  // Up (wine: not "enhanced")
      {"\r", row(1, "13       vk 0d sc 1c ch 000d cks 0000")},
  };
  int next = 5;
  for (const auto& key : keys) {
    SCOPED_TRACE(key.row);
    session.send(key.bytes);
    EXPECT_TRUE(session.waitFor([&](const VtermScreen& s) { return s.row(next) == key.row; }))
        << session.screen().row(next);
    ++next;
  }
  session.send("xxx");
  EXPECT_EQ(session.waitExit(20s), 0);
}

TEST(WindowsConsole, WithoutAConsoleItSaysSoAndEndsWithStatus1) {
  const Ran ran = run("echo 5 | " + underWine(" 2>&1 >/dev/null </dev/null"));
  EXPECT_EQ(ran.status, 1);
  EXPECT_NE(ran.output.find("standard input and output must be a console;"), std::string::npos)
      << ran.output;
  std::istringstream lines(ran.output);
  for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
}

}  // namespace
}  // namespace wheelbase::testing
