#include "screen/keyboard.h"

#include <algorithm>
#include <new>

#include "screen/runtime_error.h"

namespace wheelbase {

Keyboard::EditAction Keyboard::actionFor(KeyPress key) {
  // The keys the line editor gives a meaning; every other key is appended. A binding with
  // character 0 is a key without a character, matched by its scan code.
  struct Binding {
    KeyPress key;
    EditAction action;
  };
  static constexpr Binding Bindings[] = {
      {{13, ScanCode::None}, EditAction::Finish},    // Enter, Ctrl+M
      {{8, ScanCode::None}, EditAction::EraseOne},   // Backspace, Ctrl+H
      {{0, ScanCode::Left}, EditAction::EraseOne},   // Left arrow
      {{27, ScanCode::None}, EditAction::EraseAll},  // Esc, Ctrl+[
  };
  for (const Binding& binding : Bindings) {
    const bool matches = binding.key.character == key.character &&
                         (key.character != 0 || binding.key.scanCode == key.scanCode);
    if (matches) return binding.action;
  }
  return EditAction::Append;
}

// The oldest key not yet handed out; the source is asked only once the batch is spent.
std::optional<KeyPress> Keyboard::takeKey() {
  if (next_ == taken_) {
    next_ = 0;
    taken_ = keys_.takeKeys(batch_);
    if (taken_ == 0) return std::nullopt;
  }
  return batch_[next_++];
}

std::string Keyboard::pollKey() {
  const auto key = takeKey();
  if (!key) return {};
  try {
    if (key->character != 0) return std::string(1, static_cast<char>(key->character));
    return std::string{'\0', static_cast<char>(key->scanCode)};
  } catch (const std::bad_alloc&) {
    throw RuntimeError(RuntimeErrorNumber::OutOfStringSpace, ErrorLocation::PollKeyString);
  }
}

std::string Keyboard::readKeys(std::int16_t count) {
  if (count < 0) throw RuntimeError(RuntimeErrorNumber::BadArgument, ErrorLocation::ReadKeysCount);
  std::string keys;
  try {
    keys.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    throw RuntimeError(RuntimeErrorNumber::OutOfStringSpace, ErrorLocation::ReadKeysString);
  }
  while (keys.size() < static_cast<std::size_t>(count)) {
    keys.push_back(static_cast<char>(nextKey().character));
  }
  return keys;
}

// Awaited first: a key already queued returns at once, and otherwise the wait reads it, so
// that taking it needs no look at the terminal of its own.
KeyPress Keyboard::nextKey() {
  for (;;) {
    sleepUntilKey();
    if (auto key = takeKey()) return *key;
  }
}

std::string_view Keyboard::runEntry(const EntryRequest& request) {
  screen_.writeChars(request.prompt);
  if (request.questionMark) screen_.writeChars("? ");
  editLine();
  if (request.endLine) screen_.newLine();
  return line_.text();
}

void Keyboard::editLine() {
  line_.clear();
  const bool wasVisible = screen_.cursorVisible();
  if (!wasVisible) screen_.setCursorVisible(true);
  for (;;) {
    if (next_ == taken_) showEcho();  // the next key may have to be waited for
    const KeyPress key = nextKey();
    switch (actionFor(key)) {
      case EditAction::Finish:
        showEcho();
        if (!wasVisible) screen_.setCursorVisible(false);
        return;
      case EditAction::EraseOne:
        eraseOne();
        break;
      case EditAction::EraseAll:
        while (!line_.empty()) eraseOne();
        break;
      case EditAction::Append:
        append(key.character);
        break;
    }
  }
}

// A full line takes no more characters and echoes nothing.
void Keyboard::append(std::uint8_t character) {
  if (line_.full()) return;
  const char typed = static_cast<char>(character);
  line_.append(typed);
  echo(std::string_view(&typed, 1));
}

// Takes the last character off the line and blanks one cell behind the cursor, stepping back
// across a row boundary like the writer's cursor-left does.
void Keyboard::eraseOne() {
  if (line_.empty()) return;
  line_.removeLast();
  static constexpr char Erase[] = {TextScreen::CursorLeft, ' ', TextScreen::CursorLeft};
  echo(std::string_view(Erase, sizeof Erase));
}

// Written as one operation, the echo of many keys is what the same writes one by one make:
// nothing comes between them.
void Keyboard::echo(std::string_view bytes) {
  if (echo_.size() - echoed_ < bytes.size()) showEcho();
  std::copy(bytes.begin(), bytes.end(), echo_.begin() + static_cast<std::ptrdiff_t>(echoed_));
  echoed_ += bytes.size();
}

void Keyboard::showEcho() {
  if (echoed_ == 0) return;
  screen_.writeChars(std::string_view(echo_.data(), echoed_));
  echoed_ = 0;
}

}  // namespace wheelbase
