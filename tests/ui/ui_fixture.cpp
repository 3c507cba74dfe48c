/*
 * Provides the PNG bytes shared by the picture tests.
 */
#include "tests/ui/ui_fixture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// Encoded once into a function-local static, so every call returns a span over the same bytes,
// valid until the program ends.
std::span<const std::uint8_t> redTestPage() {
  static const QByteArray png = [] {
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    return data;
  }();
  return {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())};
}
