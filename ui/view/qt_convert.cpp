/*
 * Converts between model values and Qt values: line endings, alignment flags, modifier bits, and
 * key codes. Keys map both ways through contiguous ranges for digits, letters and F1 to F12, plus
 * the kKeys table for the rest.
 */
#include "ui/view/qt_convert.h"

namespace ui::view {

QString qtLines(const std::string& text) {
  QString s = QString::fromStdString(text);
  // Only CR LF pairs change; a lone CR is kept. For example, "a\r\nb" becomes "a\nb".
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

std::string modelLines(const QString& text) {
  QString s = text;
  // Collapsing CR LF first keeps existing pairs from becoming CR CR LF. For example, "a\r\nb\nc"
  // becomes "a\r\nb\r\nc".
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return s.toStdString();
}

int qtAlignment(int alignMode) {
  switch (alignMode) {
    case 1: return Qt::AlignCenter | Qt::TextWordWrap;
    case 2: return Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
    // Any unknown mode falls back to left and top.
    default: return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  }
}

int keyBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ControlModifier) bits |= 1;
  if (modifiers & Qt::ShiftModifier) bits |= 2;
  if (modifiers & Qt::AltModifier) bits |= 4;
  return bits;
}

namespace {
struct KeyPair {
  int qt;
  int vk;
};
// Return and Enter both map to 13. Because qtKeyOf takes the first match, 13 maps back to
// Key_Return.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},      {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
};
}  // namespace

int virtualKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  // Example: Qt::Key_F3 gives 112 + 2 = 114.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  for (const KeyPair& k : kKeys) {
    if (k.qt == qtKey) return k.vk;
  }
  // Keys that are in neither the ranges nor the table give 0.
  return 0;
}

int qtKeyOf(int vk) {
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= 112 && vk <= 123) return Qt::Key_F1 + (vk - 112);
  for (const KeyPair& k : kKeys) {
    if (k.vk == vk) return k.qt;
  }
  // Codes without a Qt key give Key_unknown.
  return Qt::Key_unknown;
}

}  // namespace ui::view
