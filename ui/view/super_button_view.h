#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

#include "ui/control.h"

namespace ui::view {

enum class FaceState { Normal, Hot, Pressed, Disabled };

// The face a super button shows when its design gives no picture: a rounded, softly lit
// gradient, darker when pressed or checked, grey when disabled.
QImage generatedFace(QSize size, FaceState state);
// A greyed copy of a face, for a disabled button whose design has no disabled picture.
QImage greyedFace(const QImage& face);

QWidget* makeSuperButton(const Control& c, QWidget* parent);

}  // namespace ui::view
