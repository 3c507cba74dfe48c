#pragma once

#include <QWidget>

#include "ui/control.h"

namespace ui::view {

// The widget that shows a control (nullptr for a Timer), for the pupil driver and the benchmarks.
QWidget* widgetOf(const Control& control);

}  // namespace ui::view
