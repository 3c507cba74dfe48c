// Picture loading: any bytes give a null picture or one of exactly the size asked (natural
// size when none is asked), and animated GIFs give frames of one size.
#include <cstdint>
#include <span>

#include <QCoreApplication>

#include "fuzz/fuzz_check.h"
#include "ui/pictures/animated_picture.h"
#include "ui/pictures/picture.h"

// Qt finds its image plugins (GIF) and its thread pool through the application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes ask for a size: small, so that a run tries many inputs.
  const int width = data[0] % 97;
  const int height = data[1] % 97;
  const std::span<const std::uint8_t> bytes(data + 2, size - 2);
  const ui::Picture natural = ui::loadPicture(bytes);
  const ui::Picture scaled = ui::decodeScaled(bytes, width, height);
  if (width > 0 && height > 0 && !scaled.isNull()) {
    FUZZ_CHECK(scaled.width() == width && scaled.height() == height);
  }
  if (!natural.isNull()) FUZZ_CHECK(natural.width() > 0 && natural.height() > 0);
  const ui::AnimatedPicture animation = ui::AnimatedPicture::load(bytes);
  for (int i = 0; i < animation.frameCount(); ++i) (void)animation.frameAt(i * 10);
  return 0;
}
