#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace contentgen {

// The still pictures of the windows, by asset name without extension ("trainer", "cover",
// "mark_right", "game_matching", "design", …). An unknown name gives a null image.
QImage paintWindowPicture(const QString& name);
QStringList windowPictureNames();

}  // namespace contentgen
