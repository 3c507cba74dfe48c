#pragma once

#include <string>

#include <QColor>
#include <QCursor>
#include <QString>

#include "ui/colour.h"
#include "ui/design.h"

namespace ui::view {

inline QColor qtColour(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline QString qtText(const std::string& text) { return QString::fromStdString(text); }
// Multi-line boxes keep CR LF in the model and plain line feeds in Qt.
QString qtLines(const std::string& text);
std::string modelLines(const QString& text);

inline Qt::CursorShape qtCursor(Cursor cursor) {
  switch (cursor) {
    case Cursor::Hand: return Qt::PointingHandCursor;
    case Cursor::IBeam: return Qt::IBeamCursor;
    default: return Qt::ArrowCursor;
  }
}

// 0 left and top, 1 centred, 2 right; text wraps inside the rectangle.
int qtAlignment(int alignMode);

// The key-state bits of an event (1 Ctrl, 2 Shift, 4 Alt).
int keyBits(Qt::KeyboardModifiers modifiers);
// Windows virtual-key code of a Qt key (0 when it has none) and back.
int virtualKey(int qtKey);
int qtKeyOf(int virtualKeyCode);

}  // namespace ui::view
