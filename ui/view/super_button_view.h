#pragma once

#include <QFont>
#include <QImage>
#include <QString>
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

// How a caption is drawn on a button of the given size: the font (possibly smaller than the
// button's) and the text with its line breaks.
struct CaptionLayout {
  QFont font;
  QString text;
};
CaptionLayout fitCaption(const QString& caption, QFont font, QSize box);

QWidget* makeSuperButton(const Control& c, QWidget* parent);

}  // namespace ui::view
