#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "tools/contentgen/characters.h"

namespace contentgen {

// One picture of a spread that shows what its text tells: a room drawn by code, with the things
// and people of the text placed in it. Read from content/source/scenes.txt.
struct SceneItem {
  // an emoji, "svg:<path under the clip-art folder>", a character of the cast ("char:<id>", drawn
  // standing, `height` high for the tallest), or a drawn fixture: window, door, board,
  // fan, light, fridge (open), schoolbag (blue and white), schoolbag-black, frame (a picture on the
  // wall) or shelf (a plank whose length is the height field)
  QString what;
  double x = 0, y = 0, height = 0;  // top-left and height inside the scene, design pixels
  bool mirrored = false;
};

struct Scene {
  int page = -1;
  QRectF rect;    // design pixels on the 800 × 540 spread
  QString room;   // classroom, livingroom, bedroom, kitchen, dining, study, bathroom, home, wall, outdoors, plain
  std::vector<SceneItem> items;
};

// The scenes of one page; format errors are added to `problems` with their line number.
std::vector<Scene> parseScenes(const QString& text, int page, QStringList& problems);

// Draws the scene into the painter whose coordinates are spread pixels. Clip-art items are read
// as PNG files from `clipArtCache` (rendered from SVG by the driver, keyed by clipArtName()).
void paintScene(QPainter& p, const Scene& scene, const QString& clipArtCache, QStringList& warnings,
                const Cast& cast = {});

// "svg:furniture/couch.svg" → "furniture__couch.png"
QString clipArtName(const QString& what);

}  // namespace contentgen
