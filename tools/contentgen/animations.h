#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace contentgen {

// Frames of the animated pictures ("loading": 40 × 40 spinner, "flower": 96 × 124 sprite),
// transparent around the drawing. Qt cannot write GIF, so the frames are assembled elsewhere.
QList<QImage> animationFrames(const QString& name);
QStringList animationNames();

}  // namespace contentgen
