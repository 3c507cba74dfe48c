/*
 * Measures where text sits as Qt lays it out, for two kinds of control: the box around a UTF-8
 * range of a transparent label's caption, and the horizontal room a one-line edit box keeps around
 * its text. captionTextBox rebuilds the label's word-wrapped layout with a QTextLayout, aligns it
 * as the label does, then measures on the line that holds the range's start. editTextInsets asks
 * the widget's own style for its contents rectangle. Both stop with a fatal error first when the
 * control is of another kind.
 */
#include "ui/caption_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include "ui/control.h"
#include "ui/drawing/qt_font.h"
#include "ui/fatal.h"
#include "ui/view/widget_access.h"
#include "ui/windows.h"

namespace ui {
namespace {

// Stops the program with a message naming the control and its actual kind whenever the kind
// differs from the one the operation needs.
void requireKind(const Control& c, Kind kind, std::string_view operation) {
  if (c.kind() != kind) {
    fatal("组件“" + c.name() + "”(" + std::string(kindName(c.kind())) + ")不能" + std::string(operation));
  }
}

// Converts a byte offset into the UTF-16 index that QString and QTextLayout count in, by decoding
// only the prefix up to it. Offsets past the end are clipped to the caption's size. For example,
// "é" is 2 bytes but 1 UTF-16 unit, so offset 2 becomes 1.
int utf16Index(const std::string& text, std::size_t utf8Offset) {
  return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(utf8Offset, text.size()))).size());
}

}  // namespace

TextBox captionTextBox(ControlRef ref, std::size_t begin, std::size_t end) {
  const Control& label = control(ref);
  requireKind(label, Kind::TransLabel, "量取标题的位置");
  const std::string& caption = label.caption();
  const QString text = QString::fromStdString(caption);
  const int from = utf16Index(caption, begin);
  // Raising `to` to at least `from` turns a reversed range into an empty one, which gives a box of
  // width 0.
  const int to = std::max(from, utf16Index(caption, end));

  // The transparent label draws with QPainter::drawText(rect, alignment | word wrap): lines as
  // wide as the label, each placed below the last after the font's leading, on whole pixels.
  const QFont font = qtFont(label.font());
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.width());
    // Each line starts below the last after the leading, rounded up to a whole pixel. For example,
    // with leading 0.5 and line height 15.3, the first line sits at 1 and the second at ceil(16.3
    // + 0.5) = 17.
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();

  qreal dy = 0;
  // Centred labels are also centred vertically on the whole wrapped block. For example, label
  // height 100 and text height 37 give dy = floor(31.5) = 31.
  if (label.alignMode() == 1) dy = std::floor((label.height() - height) / 2);
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const int lineEnd = line.textStart() + line.textLength();
    const bool last = i + 1 == layout.lineCount();
    // Lines that end at or before `from` are skipped, so an offset right at a wrap point belongs
    // to the next line. The last line is always taken, so a start past the text lands at its end.
    if (from >= lineEnd && !last) continue;
    qreal dx = 0;
    if (label.alignMode() == 1) dx = std::floor((label.width() - line.naturalTextWidth()) / 2);
    if (label.alignMode() == 2) dx = label.width() - line.naturalTextWidth();
    // Clipping both ends to this line's end keeps only the part of the range on the first line it
    // touches.
    const qreal x1 = line.cursorToX(std::min(from, lineEnd));
    const qreal x2 = line.cursorToX(std::min(to, lineEnd));
    // The left edge is floored and the right edge ceiled, so the box covers every partly painted
    // pixel.
    const int left = static_cast<int>(std::floor(dx + x1));
    const int right = static_cast<int>(std::ceil(dx + x2));
    return {left, static_cast<int>(std::floor(dy + line.y())), std::max(0, right - left),
            static_cast<int>(std::ceil(line.height()))};
  }
  // Reached only when the layout made no line at all.
  return {};
}

TextInsets editTextInsets(ControlRef ref) {
  const Control& box = control(ref);
  requireKind(box, Kind::EditBox, "量取文字的边距");
  auto* edit = qobject_cast<QLineEdit*>(view::widgetOf(box));
  // Without a QLineEdit behind the control there is nothing to measure, so both insets are zero.
  if (edit == nullptr) return {};
  // QLineEdit lays its text out inside the style's contents rectangle, less its text margins and
  // a fixed margin of 2 pixels; it scrolls once the text and 1 pixel for the cursor no longer fit.
  constexpr int kLineEditMargin = 2;
  QStyleOptionFrame panel;
  panel.initFrom(edit);
  panel.rect = edit->rect();
  // Builds the style option so the style computes the same contents rectangle the line edit paints
  // into. The frame width counts only when the box has a frame.
  panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
  panel.midLineWidth = 0;
  panel.state |= QStyle::State_Sunken;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
  const QMargins margins = edit->textMargins();
  TextInsets insets;
  insets.left = contents.left() + margins.left() + kLineEditMargin;
  // contents.right() is inclusive, so width − 1 − right is the number of pixels beyond the
  // contents. The final 1 leaves room for the cursor. For example, width 100, contents right 97
  // and no text margin give 2 + 0 + 2 + 1 = 5.
  insets.right = (edit->width() - 1 - contents.right()) + margins.right() + kLineEditMargin + 1;
  return insets;
}

}  // namespace ui
