#pragma once

class QPainter;

namespace ui {

class Stage;

// Paints the stage as it is at the clock's time: the background canvas at (0, 0), then every
// object's current frame at its place.
void paintStage(QPainter& painter, const Stage& stage);

}  // namespace ui
