// The page pictures a pupil reads through: decoded when shown or about to be, and only a few of
// them kept, however many pages have been shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "reader_fixture.h"
#include "ui/view/scaled_picture.h"
#include "ui/view/widget_access.h"

namespace reader::testing {
namespace {

class PagePicturesTest : public ReaderTest {
 protected:
  QImage paint() {
    QApplication::processEvents();
    return ui::view::widgetOf(ui::control(ui::windowRef(mainWindow())))->grab().toImage();
  }
};

TEST_F(PagePicturesTest, WalkingTheWholeBookKeepsAsManyPicturesAsAFewPages) {
  paint();
  int afterThreePages = 0, most = 0;
  for (int page = 1; page <= 35; ++page) {
    clickMain("超级按钮_下一页");
    paint();
    if (page == 3) afterThreePages = ui::view::ScaledPicture::heldCount();
    most = std::max(most, ui::view::ScaledPicture::heldCount());
  }
  // Pages differ in how many small pictures (listen icons) they carry: allow for a few.
  EXPECT_LE(most, afterThreePages + 4);
  EXPECT_LT(most, 30) << "the book has 36 spreads: pictures of pages long gone are still held";
}

TEST_F(PagePicturesTest, APageShownAgainAfterItsPixelsWereDroppedIsPaintedAgain) {
  const QImage first = paint();
  for (int page = 1; page <= 8; ++page) clickMain("超级按钮_下一页");
  paint();
  pageTab().setCurrentPage(0);
  // The sharp picture once the decode is done (a draft may come first).
  QImage again = paint();
  for (int i = 0; i < 200 && again != first; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    again = paint();
  }
  EXPECT_EQ(again, first);
}

}  // namespace
}  // namespace reader::testing
