#include "screen/too_small_notice.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "screen/code_page_437.h"

namespace wheelbase {
namespace {

// The wordings, longest first; {need} and {have} stand for the size needed and the
// terminal's size, each kept whole on one row.
constexpr std::string_view Wordings[] = {
    "wheelbase-speed needs a terminal of {need}; this one is {have}.",
    "Needs a terminal of {need}; this one is {have}.",
    "Needs {need}, has {have}.",
};

std::string sizeText(ScreenSize size, std::string_view by) {
  return std::to_string(size.columns) + std::string(by) + std::to_string(size.rows);
}

void replace(std::string& word, std::string_view placeholder, const std::string& text) {
  if (const auto at = word.find(placeholder); at != std::string::npos) {
    word.replace(at, placeholder.size(), text);
  }
}

// The words of a wording with the sizes put in.
std::vector<std::string> words(std::string_view wording, const std::string& needed,
                               const std::string& terminal) {
  std::vector<std::string> result;
  for (std::size_t start = 0; start <= wording.size();) {
    const std::size_t end = std::min(wording.find(' ', start), wording.size());
    std::string word(wording.substr(start, end - start));
    replace(word, "{need}", needed);
    replace(word, "{have}", terminal);
    result.push_back(std::move(word));
    start = end + 1;
  }
  return result;
}

// The words filled greedily into rows of `width`; nothing when a word is wider or the rows
// are more than `rows`.
std::optional<std::vector<std::string>> wrap(const std::vector<std::string>& words,
                                             std::size_t width, std::size_t rows) {
  std::vector<std::string> lines;
  for (const std::string& word : words) {
    if (word.size() > width) return std::nullopt;
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= width) {
      lines.back() += ' ' + word;
    } else {
      lines.push_back(word);
    }
  }
  if (lines.size() > rows) return std::nullopt;
  return lines;
}

}  // namespace

std::vector<std::string> TooSmallNotice::lines(ScreenSize needed, ScreenSize terminal) {
  const auto width = static_cast<std::size_t>(std::max(terminal.columns, 1));
  const auto rows = static_cast<std::size_t>(std::max(terminal.rows, 1));
  for (const std::string_view wording : Wordings) {
    const auto spaced = words(wording, sizeText(needed, " x "), sizeText(terminal, " x "));
    if (auto lines = wrap(spaced, width, rows)) return *lines;
    const auto tight = words(wording, sizeText(needed, "x"), sizeText(terminal, "x"));
    if (auto lines = wrap(tight, width, rows)) return *lines;
  }
  // Not even the shortest wording fits: the sizes alone, cut into the rows there are.
  const std::string sizes = sizeText(needed, "x") + ">" + sizeText(terminal, "x");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < sizes.size() && lines.size() < rows; at += width) {
    lines.push_back(sizes.substr(at, width));
  }
  return lines;
}

std::vector<std::string> TooSmallNotice::finalText(const TextScreen& screen, int columns) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.rows(); ++row) {
    std::string line;
    for (int column = 1; column <= std::min(screen.columns(), columns); ++column) {
      line += static_cast<char>(screen.cell(row, column).code);
    }
    while (!line.empty() &&
           CodePage437::shownCodePoint(static_cast<std::uint8_t>(line.back())) == U' ') {
      line.pop_back();
    }
    rows.push_back(std::move(line));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace wheelbase
