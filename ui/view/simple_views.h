#pragma once

#include <QWidget>

#include "ui/control.h"

namespace ui::view {

// The views of the kinds without Qt input widgets of their own.
QWidget* makeTransLabel(const Control& c, QWidget* parent);
QWidget* makeLabel(const Control& c, QWidget* parent);
QWidget* makePicBox(const Control& c, QWidget* parent);  // PicBox and CartoonObject
QWidget* makeGroupBox(const Control& c, QWidget* parent);
QWidget* makeDrawPanel(const Control& c, QWidget* parent);
QWidget* makeCartoonBox(const Control& c, QWidget* parent);
QWidget* makePageControl(const Control& c, QWidget* parent);
// The widget that holds a page's children (a PageControl view's page).
QWidget* pageWidget(QWidget* pageControlView, int page);

}  // namespace ui::view
