/*
 * Paints the stage's background canvas first, then each object's non-null frame over it in
 * creation order.
 */
#include "ui/animation/stage_painter.h"

#include <QImage>
#include <QPainter>

#include "ui/animation/stage.h"

namespace ui {

void paintStage(QPainter& painter, const Stage& stage) {
  painter.drawImage(0, 0, stage.canvas().image());
  for (const StageObject& object : stage.objects()) {
    if (!object.frame.isNull()) painter.drawImage(object.x, object.y, object.frame.image());
  }
}

}  // namespace ui
