/*
 * Maps the two design font names to installed families, so Qt substitutes them wherever those
 * names are requested.
 */
#include "ui/application.h"

#include <QFont>

#include "ui/font.h"

namespace ui {

void initialiseApplication() {
  for (const char* face : {"宋体", "黑体"}) {
    QFont::insertSubstitution(QString::fromUtf8(face), QString::fromStdString(installedFamily(face)));
  }
}

}  // namespace ui
