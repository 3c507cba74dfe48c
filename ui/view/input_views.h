#pragma once

#include <QWidget>

#include "ui/control.h"

namespace ui::view {

// The kinds shown by Qt's own input widgets.
QWidget* makeEditBox(const Control& c, QWidget* parent);  // one line, or several for multiLine
QWidget* makeRichEdit(const Control& c, QWidget* parent);
QWidget* makeCheckBox(const Control& c, QWidget* parent);
QWidget* makeComboBox(const Control& c, QWidget* parent);
QWidget* makeButton(const Control& c, QWidget* parent);
QWidget* makeProcessBar(const Control& c, QWidget* parent);

}  // namespace ui::view
