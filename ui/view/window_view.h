#pragma once

#include <QWidget>

#include "ui/window.h"

namespace ui::view {

// The top-level widget of a window: title, background colour and picture, geometry as the
// client area, positionMode when shown. Closing it from the title bar closes the window.
QWidget* makeWindowWidget(const Window& window, QWidget* parent);
void showWindowWidget(QWidget* widget, const Control& self, bool modal);

}  // namespace ui::view
