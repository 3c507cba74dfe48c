/*
 * Parses one window design from line-oriented text: blank lines and lines whose first word starts
 * with # are skipped, the first other line must be "window <name>" with key=value attributes, and
 * each later line is "<kind> <name>" with key=value attributes for one control. Each line gets its
 * own LineReader, which splits it into words, converts attribute values and reports any fault
 * fatally with the source name and line number. Controls are checked with problemWith and appended
 * in file order, so parents come before their children.
 */
#include "ui/design_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "ui/fatal.h"

namespace ui {
namespace {

// One key=value word split at its first '=': the value may be empty and may itself contain '='.
struct Attribute {
  std::string key;
  std::string value;
};

// Holds only the location; every converter fails through fail, so each message names source and
// line. The source view must outlive the reader.
class LineReader {
 public:
  LineReader(std::string_view source, int line) : source_(source), line_(line) {}

  [[noreturn]] void fail(const std::string& what) const {
    fatal(std::string(source_) + " 第" + std::to_string(line_) + "行：" + what);
  }

  // Splits a line into blank-separated words; "quoted" parts may hold blanks and the escapes
  // \" \\ \n \r \t. The quotes themselves are dropped.
  std::vector<std::string> words(std::string_view line) const {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      if (i >= line.size()) break;
      std::string word;
      // A word runs to the next blank outside quotes, and a quoted part joins the text around it:
      // a="b c" is the single word a=b c.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        if (line[i] != '"') {
          word += line[i++];
          continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
          char c = line[i++];
          if (c == '"') {
            closed = true;
            break;
          }
          if (c == '\\' && i < line.size()) {
            char e = line[i++];
            // Any other escaped character is kept as it is, so \" adds a quote without closing the
            // part.
            word += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
          } else {
            word += c;
          }
        }
        if (!closed) fail("引号没有结束");
      }
      // A pair of empty quotes still yields a word, the empty string.
      out.push_back(std::move(word));
    }
    return out;
  }

  Attribute attribute(const std::string& word) const {
    auto eq = word.find('=');
    // The key must not be empty: "=x" fails, while "k=" gives an empty value.
    if (eq == std::string::npos || eq == 0) fail("应为 键=值：" + word);
    return {word.substr(0, eq), word.substr(eq + 1)};
  }

  // One optional minus, then decimal or 0x-hexadecimal digits only: from_chars would take a
  // second sign itself.
  int integer(std::string_view text) const {
    // Example: "-0x1F" gives negative, base 16, digits "1F", magnitude 31, result -31. "0x" alone
    // stays base 10 and fails on the x. The magnitude is read as long long, so "-2147483648"
    // passes and "2147483648" fails the range test.
    int base = 10;
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && digits[0] == '-') {
      negative = true;
      digits.remove_prefix(1);
    }
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.remove_prefix(2);
    }
    const auto isDigit = [base](char c) {
      return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : c >= '0' && c <= '9';
    };
    long long magnitude = 0;
    // Also refuses an empty digit string, as in "" or "-".
    const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    const long long value = negative ? -magnitude : magnitude;
    if (!allDigits || ec != std::errc() || end != digits.data() + digits.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      fail("不是整数：" + std::string(text));
    }
    return static_cast<int>(value);
  }

  // Only these four spellings: "TRUE" or "yes" fails.
  bool boolean(std::string_view text) const {
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    fail("不是逻辑值：" + std::string(text));
  }

  // Every separator splits, keeping empty fields: "1,,2" gives three fields, "" gives one empty
  // field.
  std::vector<std::string_view> fields(std::string_view text, char separator) const {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
      auto pos = text.find(separator, start);
      out.push_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
      if (pos == std::string_view::npos) break;
      start = pos + 1;
    }
    return out;
  }

  void rectangle(std::string_view text, int& left, int& top, int& width, int& height) const {
    auto f = fields(text, ',');
    if (f.size() != 4) fail("矩形应为 左,上,宽,高：" + std::string(text));
    left = integer(f[0]);
    top = integer(f[1]);
    width = integer(f[2]);
    height = integer(f[3]);
  }

  // face,size[,bold][,italic][,underline][,strikeout][,angle=N]
  FontSpec font(std::string_view text) const {
    // Example: "face,12,bold,angle=900" gives face, size 12, bold and angle 900; any unknown style
    // is fatal.
    auto f = fields(text, ',');
    if (f.size() < 2) fail("字体应为 字体名,字号[,bold,…]：" + std::string(text));
    FontSpec spec;
    spec.face = std::string(f[0]);
    spec.size = integer(f[1]);
    for (std::size_t i = 2; i < f.size(); ++i) {
      if (f[i] == "bold") spec.bold = true;
      else if (f[i] == "italic") spec.italic = true;
      else if (f[i] == "underline") spec.underline = true;
      else if (f[i] == "strikeout") spec.strikeOut = true;
      else if (f[i].starts_with("angle=")) spec.angle = integer(f[i].substr(6));
      else fail("未知的字体样式：" + std::string(f[i]));
    }
    return spec;
  }

  Binding binding(const Attribute& a) const {
    // Drops the "on." prefix; the key stays 0, so an on. key-down binding answers every key.
    auto event = eventFromName(std::string_view(a.key).substr(3));
    if (!event) fail("未知的事件：" + a.key);
    if (a.value.empty()) fail("事件没有处理子程序：" + a.key);
    return {*event, a.value};
  }

  // key.<key name>=<handler>: the window's own key-down for that one key.
  Binding keyBinding(const Attribute& a) const {
    // Drops the "key." prefix and stores the looked-up key code in the binding.
    auto key = keyFromName(std::string_view(a.key).substr(4));
    if (!key) fail("未知的按键：" + a.key);
    if (a.value.empty()) fail("按键没有处理子程序：" + a.key);
    return {Event::KeyDown, a.value, *key};
  }

  Cursor cursor(std::string_view text) const {
    if (text == "hand") return Cursor::Hand;
    if (text == "arrow") return Cursor::Arrow;
    if (text == "ibeam") return Cursor::IBeam;
    fail("未知的鼠标指针：" + std::string(text));
  }

 private:
  std::string_view source_;
  int line_;
};

// A repeated key overwrites scalar fields, while on. and key. attributes add one binding each.
void windowAttribute(const LineReader& r, WindowDesign& w, const Attribute& a) {
  if (a.key == "title") w.title = a.value;
  else if (a.key == "rect") r.rectangle(a.value, w.left, w.top, w.width, w.height);
  else if (a.key == "positionMode") w.positionMode = r.integer(a.value);
  else if (a.key == "backgroundColour") w.backgroundColour = static_cast<Colour>(r.integer(a.value));
  else if (a.key == "picture") w.backgroundPicture = a.value;
  else if (a.key.starts_with("on.")) w.bindings.push_back(r.binding(a));
  else if (a.key.starts_with("key.")) w.bindings.push_back(r.keyBinding(a));
  else if (a.key == "escape") w.escapeControl = a.value;
  else r.fail("窗口没有属性 " + a.key);
}

void controlAttribute(const LineReader& r, ControlDesign& c, const Attribute& a) {
  const std::string& k = a.key;
  const std::string& v = a.value;
  // "tabs:1" sets parent tabs and page 1, splitting at the last colon; a bare name leaves page as
  // it was. The separate page key sets currentPage, the page a PageControl shows, not the page a
  // child sits on.
  if (k == "parent") {
    auto colon = v.rfind(':');
    if (colon != std::string::npos) {
      c.parent = v.substr(0, colon);
      c.page = r.integer(std::string_view(v).substr(colon + 1));
    } else {
      c.parent = v;
    }
  } else if (k == "rect") r.rectangle(v, c.left, c.top, c.width, c.height);
  else if (k == "tag") c.tag = v;
  else if (k == "visible") c.visible = r.boolean(v);
  else if (k == "disabled") c.disabled = r.boolean(v);
  else if (k == "cursor") c.cursor = r.cursor(v);
  else if (k == "caption") c.caption = v;
  else if (k == "hint") c.hint = v;
  else if (k == "content") c.content = v;
  else if (k == "font") c.font = r.font(v);
  else if (k == "textColour") c.textColour = static_cast<Colour>(r.integer(v));
  else if (k == "backgroundColour") c.backgroundColour = static_cast<Colour>(r.integer(v));
  else if (k == "checked") c.checked = r.boolean(v);
  else if (k == "checkMode") c.checkMode = r.boolean(v);
  else if (k == "multiLine") c.multiLine = r.boolean(v);
  else if (k == "readOnly") c.readOnly = r.boolean(v);
  else if (k == "item") {
    // "3:Three" appends value 3 with text Three; the split is at the first colon, so the text may
    // hold more colons.
    auto colon = v.find(':');
    if (colon == std::string::npos) r.fail("列表项应为 值:文本：" + v);
    c.items.push_back({v.substr(colon + 1), r.integer(std::string_view(v).substr(0, colon))});
  } else if (k == "index") c.currentIndex = r.integer(v);
  else if (k == "interval") c.interval = r.integer(v);
  else if (k == "penWidth") c.penWidth = r.integer(v);
  else if (k == "penColour") c.penColour = static_cast<Colour>(r.integer(v));
  else if (k == "align") c.alignMode = r.integer(v);
  else if (k == "position") c.position = r.integer(v);
  else if (k == "min") c.minimum = r.integer(v);
  else if (k == "max") c.maximum = r.integer(v);
  else if (k == "pages") c.pageCount = r.integer(v);
  else if (k == "page") c.currentPage = r.integer(v);
  else if (k == "picture") c.picture = v;
  else if (k == "hotPicture") c.hotPicture = v;
  else if (k == "disabledPicture") c.disabledPicture = v;
  else if (k.starts_with("on.")) c.bindings.push_back(r.binding(a));
  else r.fail("组件没有属性 " + k);
}

}  // namespace

WindowDesign parseDesign(std::string_view text, std::string_view sourceName) {
  WindowDesign window;
  bool haveWindow = false;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Past the last newline start moves beyond the end to stop the loop; a text ending in a
    // newline still yields one final empty line, which is skipped.
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineReader reader(sourceName, lineNumber);
    auto words = reader.words(line);
    // Only a first word beginning with # makes a comment line; a # in a later word is data.
    if (words.empty() || words[0].starts_with("#")) continue;

    if (words[0] == "window") {
      if (haveWindow) reader.fail("一个文件只能有一个窗口");
      if (words.size() < 2) reader.fail("窗口没有名称");
      haveWindow = true;
      window.name = words[1];
      for (std::size_t i = 2; i < words.size(); ++i) windowAttribute(reader, window, reader.attribute(words[i]));
      continue;
    }
    if (!haveWindow) reader.fail("第一行应为 window 名称");
    auto kind = kindFromCodeName(words[0]);
    if (!kind || *kind == Kind::Window) reader.fail("未知的组件类型：" + words[0]);
    if (words.size() < 2) reader.fail("组件没有名称");
    ControlDesign control;
    control.kind = *kind;
    control.name = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) controlAttribute(reader, control, reader.attribute(words[i]));
    // Said with the file and line, as every other fault of a design file.
    if (auto problem = window.problemWith(control)) reader.fail(*problem);
    // add repeats the same check, then gives the control its program-wide id.
    window.add(std::move(control));
  }
  if (!haveWindow) fatal(std::string(sourceName) + "：没有窗口");
  if (!window.escapeControl.empty() && window.find(window.escapeControl) == nullptr) {
    fatal(std::string(sourceName) + "：escape 指向的组件不存在：" + window.escapeControl);
  }
  // The design has no window id yet and ownControlId still 0; the registry's store assigns both.
  return window;
}

}  // namespace ui
