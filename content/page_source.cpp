/*
 * Parses a page file line by line into a SourcePage. Blank lines and lines starting with '#' are
 * skipped, lines starting with '@' are directives that add art, listen icons, ticks, answer boxes,
 * one catcher or a background, and every other line is a hotspot. Each line gets a fresh
 * LineParser that appends to the shared page and throws PageSourceError with that line's number at
 * the first problem.
 */
#include "content/page_source.h"

#include <charconv>

namespace content {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Keeps empty parts and always returns at least one: "a||b" gives a, an empty part and b, and an
// empty string gives one empty part.
std::vector<std::string_view> splitOn(std::string_view s, char delimiter) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = s.find(delimiter);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

// Splits on runs of spaces and tabs and never yields an empty word: " 3  4 " gives 3 and 4.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !isBlank(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// One line at a time, so every error can name where it happened.
class LineParser {
 public:
  LineParser(SourcePage& page, int line) : page_(page), line_(line) {}

  void parse(std::string_view text) {
    // The text is already trimmed and non-empty, because parsePageSource skips empty lines before
    // it builds a parser.
    if (text.front() == '@') {
      directive(text);
    } else {
      hotspot(text);
    }
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const { throw PageSourceError(line_, problem); }

  int number(std::string_view s, const char* what) const {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Rejects an empty field, an out-of-range value and trailing characters: "12px" stops at 'p'
    // and fails.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
      fail(std::string(what) + " is not a whole number: \"" + std::string(s) + "\"");
    }
    return value;
  }

  void expectCount(const std::vector<std::string_view>& args, std::size_t count, const char* usage) const {
    if (args.size() != count) fail(std::string("expected ") + usage);
  }

  SourcePoint point(const std::vector<std::string_view>& args, std::size_t from) const {
    // Reads args[from] as left and args[from + 1] as top; the caller's expectCount has already
    // ensured both exist.
    return {number(args[from], "left"), number(args[from + 1], "top")};
  }

  void directive(std::string_view text) {
    const auto args = words(text);
    // The line starts with '@', so words returns at least one word.
    const std::string_view name = args.front();
    if (name == "@art") {
      expectCount(args, 5, "@art <emoji> <left> <top> <size>");
      const int size = number(args[4], "size");
      if (size <= 0) fail("@art size must be positive");
      page_.art.push_back({std::string(args[1]), number(args[2], "left"), number(args[3], "top"), size});
    } else if (name == "@listen") {
      expectCount(args, 3, "@listen <left> <top>");
      page_.listenIcons.push_back(point(args, 1));
    } else if (name == "@tick") {
      expectCount(args, 3, "@tick <left> <top>");
      page_.ticks.push_back(point(args, 1));
    } else if (name == "@answer") {
      expectCount(args, 4, "@answer <left> <top> <size>");
      const int size = number(args[3], "size");
      if (size != 20 && size != 28) fail("@answer size must be 20 or 28");
      const SourcePoint at = point(args, 1);
      page_.answers.push_back({at.left, at.top, size});
    } else if (name == "@catcher") {
      expectCount(args, 3, "@catcher <left> <top>");
      // A second @catcher fails instead of replacing the first.
      if (page_.catcher) fail("a page has one @catcher");
      page_.catcher = point(args, 1);
    } else if (name == "@background") {
      expectCount(args, 2, "@background <#rrggbb>");
      background(args[1]);
    } else {
      fail("unknown directive " + std::string(name));
    }
  }

  void background(std::string_view colour) {
    const bool hex = colour.size() == 7 && colour[0] == '#' &&
                     colour.substr(1).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    if (!hex) fail("@background wants #rrggbb, not " + std::string(colour));
    page_.background = std::string(colour);
  }

  void hotspot(std::string_view text) {
    const auto fields = splitOn(text, '|');
    // At least three '|' are needed; any fields after the fourth are key=value options.
    if (fields.size() < 4) fail("a hotspot is <n> | <left> <top> <width> <height> | <English> | <Chinese>");

    SourceHotspot spot;
    spot.number = number(trimBlanks(fields[0]), "hotspot number");
    const int expected = static_cast<int>(page_.hotspots.size()) + 1;
    // A hotspot's number must equal its position, so the third hotspot line must start with 3.
    if (spot.number != expected) fail("hotspot number " + std::to_string(expected) + " expected");

    const auto rect = words(fields[1]);
    if (rect.size() != 4) fail("a hotspot rectangle is <left> <top> <width> <height>");
    spot.rect = {number(rect[0], "left"), number(rect[1], "top"), number(rect[2], "width"),
                 number(rect[3], "height")};
    if (spot.rect.width <= 0 || spot.rect.height <= 0) fail("a hotspot rectangle needs a positive size");

    spot.english = std::string(trimBlanks(fields[2]));
    spot.chinese = std::string(trimBlanks(fields[3]));
    // Texts are trimmed first, so a side made only of blanks fails too.
    if (spot.english.empty() || spot.chinese.empty()) fail("empty text: write \"$\" for a side without text");

    for (std::size_t i = 4; i < fields.size(); ++i) option(spot, trimBlanks(fields[i]));
    // This check runs after all options are read, so say= and art= may come in either order.
    if (spot.english == "$" && (spot.say.empty() || spot.art.empty())) {
      fail("a hotspot without English text needs say= and art=");
    }
    page_.hotspots.push_back(std::move(spot));
  }

  void option(SourceHotspot& spot, std::string_view field) {
    const auto eq = field.find('=');
    if (eq == std::string_view::npos) fail("expected key=value, not \"" + std::string(field) + "\"");
    const std::string_view key = trimBlanks(field.substr(0, eq));
    const std::string_view value = trimBlanks(field.substr(eq + 1));
    // The key ends at the first '=', so a value may itself contain '=': "say = a=b" gives the key
    // say and the value a=b.
    if (value.empty()) fail(std::string(key) + "= needs a value");
    if (key == "say") {
      spot.say = std::string(value);
    } else if (key == "art") {
      spot.art = std::string(value);
    } else {
      fail("unknown key " + std::string(key));
    }
  }

  SourcePage& page_;
  int line_;
};

}  // namespace

PageSourceError::PageSourceError(int line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}

SourcePage parsePageSource(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

  SourcePage page;
  int lineNumber = 0;
  for (std::string_view line : splitOn(text, '\n')) {
    ++lineNumber;
    // Dropping one trailing '\r' lets CR LF files parse like LF ones.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view content = trimBlanks(line);
    if (content.empty() || content.front() == '#') continue;
    // The counter includes skipped comment and blank lines, so an error names the real line of the
    // file.
    LineParser(page, lineNumber).parse(content);
  }
  return page;
}

}  // namespace content
