/*
 * Drives a Stage on a ManualClock so that every position can be checked at an exact millisecond.
 * Objects are created or copied with a picture at a top-left pixel position. moveObject then
 * starts a journey along a path of ints, given relative to where the object stands, at a pixel
 * step per time step. position, isMoving and anyMoving change on clock.advance alone, so progress
 * is read from the clock's current time. A final journey deletes the object when it arrives. The
 * last tests cover animated looks, change counting and painting through paintStage.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "encoded_images.h"
#include "manual_clock.h"
#include "ui/animation/stage.h"
#include "ui/animation/stage_painter.h"

namespace {

using ui::PixelPoint;

// A plain one-colour still picture, so a painted pixel shows at once whether the object covers it.
ui::Picture solid(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return ui::Picture(image);
}

// A quadratic curve: control point (100, -200) and end point (100, 600), both relative to the
// object's start.
const std::vector<int> kFlowerPath = {1, 100, -200, 100, 600};

// The stage is constructed from the clock member, so clock must stay declared before stage. The
// 800×600 size matches the frame painted in the painter test.
class StageTest : public ::testing::Test {
 protected:
  StageTest() : stage(clock) { stage.resize(800, 600); }

  testing_support::ManualClock clock;
  ui::Stage stage;
  // 20×30 magenta: the painter test relies on this size and colour to find the object's pixels.
  ui::Picture flower = solid(20, 30, Qt::magenta);
};

TEST_F(StageTest, ObjectsGetNewPositiveIdsAndCopiesRestWhereAsked) {
  const int first = stage.createObject(flower, 10, 20);
  const int second = stage.createObject(flower, 30, 40);
  EXPECT_GT(first, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(stage.position(first), (PixelPoint{10, 20}));

  const int copy = stage.copyObject(first, 300, 400);
  EXPECT_GT(copy, 0);
  EXPECT_NE(copy, second);
  EXPECT_EQ(stage.position(copy), (PixelPoint{300, 400}));
  EXPECT_FALSE(stage.isMoving(copy));
  // Unknown ids and id 0 both give -1, which is never a valid id because real ids are positive.
  EXPECT_EQ(stage.copyObject(999, 0, 0), -1);
  EXPECT_EQ(stage.copyObject(0, 0, 0), -1);
  EXPECT_FALSE(stage.position(999).has_value());
}

TEST_F(StageTest, RefusesBadMovesAndLeavesTheObjectAlone) {
  const int id = stage.createObject(flower, 10, 20);
  // A pixel step of zero or below is refused, as is a path too short to parse, an empty path or an
  // id that was never created.
  EXPECT_FALSE(stage.moveObject(id, 0, 30, kFlowerPath, false));
  EXPECT_FALSE(stage.moveObject(id, -10, 30, kFlowerPath, false));
  EXPECT_FALSE(stage.moveObject(id, 10, 30, {1, 100, -200}, false));
  EXPECT_FALSE(stage.moveObject(id, 10, 30, {}, false));
  EXPECT_FALSE(stage.moveObject(id + 1, 10, 30, kFlowerPath, false));
  // After the refusals nothing is moving and the object still sits where it was created, even 5
  // seconds later.
  EXPECT_FALSE(stage.anyMoving());
  clock.advance(5000);
  EXPECT_EQ(stage.position(id), (PixelPoint{10, 20}));
}

TEST_F(StageTest, StraightMoveIsTimedByTheClockAndEndsExactly) {
  const int id = stage.createObject(flower, 100, 200);
  // 10 pixels every 30 ms: the 500 pixels take 1,500 ms.
  ASSERT_TRUE(stage.moveObject(id, 10, 30, {0, 300, -400}, false));
  EXPECT_TRUE(stage.isMoving(id));
  EXPECT_EQ(stage.position(id), (PixelPoint{100, 200}));
  clock.advance(150);  // 50 pixels: a tenth of the way
  // After 150 ms at 10 px per 30 ms the object has gone 50 px, a tenth of the (300, -400) run:
  // (100 + 30, 200 - 40).
  EXPECT_EQ(stage.position(id), (PixelPoint{130, 160}));
  // 750 ms in total gives 250 px, half of 500: (100 + 150, 200 - 200).
  clock.advance(600);  // halfway
  EXPECT_EQ(stage.position(id), (PixelPoint{250, 0}));
  // The clock stands at 1,499 ms, one millisecond short of the 1,500 ms journey.
  clock.advance(1500 - 750 - 1);
  EXPECT_TRUE(stage.isMoving(id));
  clock.advance(1);
  EXPECT_FALSE(stage.isMoving(id));
  EXPECT_FALSE(stage.anyMoving());
  // The end point is exact: start plus the path's end, (100 + 300, 200 - 400), and it stays there
  // afterwards.
  EXPECT_EQ(stage.position(id), (PixelPoint{400, -200}));
  clock.advance(60'000);
  EXPECT_EQ(stage.position(id), (PixelPoint{400, -200}));
}

TEST_F(StageTest, MissingStepRateMeansTenMilliseconds) {
  const int id = stage.createObject(flower, 0, 0);
  // A time step of 0 falls back to 10 ms, so 100 ms covers 10 steps of 10 px.
  ASSERT_TRUE(stage.moveObject(id, 10, 0, {0, 500, 0}, false));
  clock.advance(100);
  EXPECT_EQ(stage.position(id), (PixelPoint{100, 0}));
}

TEST_F(StageTest, FlowerCurvesUpThenFallsToTheEndOfItsPath) {
  const int id = stage.createObject(flower, 400, 300);
  ASSERT_TRUE(stage.moveObject(id, 10, 30, kFlowerPath, false));
  clock.advance(90);  // 30 pixels along: still rising toward the control point
  EXPECT_LT(stage.position(id)->y, 300);
  EXPECT_GT(stage.position(id)->x, 400);
  clock.advance(1000);
  EXPECT_GT(stage.position(id)->y, 300);
  EXPECT_TRUE(stage.isMoving(id));
  clock.advance(10'000);
  EXPECT_FALSE(stage.isMoving(id));
  // The finished position is the start (400, 300) plus the path's end (100, 600).
  EXPECT_EQ(stage.position(id), (PixelPoint{500, 900}));
}

TEST_F(StageTest, FinalJourneyRemovesTheObjectOnArrival) {
  const int id = stage.createObject(flower, 0, 0);
  const int stays = stage.createObject(flower, 5, 5);
  ASSERT_TRUE(stage.moveObject(id, 10, 10, {0, 0, 100}, true));  // 100 ms
  clock.advance(99);
  // 10 px per 10 ms: after 99 ms the object is 99 px down and still on the stage.
  EXPECT_EQ(stage.position(id), (PixelPoint{0, 99}));
  EXPECT_EQ(stage.objects().size(), 2u);
  clock.advance(1);
  // At exactly 100 ms the final journey ends and the object is gone: lookups fail, copies give -1
  // and moves are refused.
  EXPECT_FALSE(stage.exists(id));
  EXPECT_FALSE(stage.position(id).has_value());
  EXPECT_FALSE(stage.isMoving(id));
  EXPECT_EQ(stage.copyObject(id, 0, 0), -1);
  EXPECT_FALSE(stage.moveObject(id, 10, 10, {0, 1, 1}, false));
  ASSERT_EQ(stage.objects().size(), 1u);
  EXPECT_EQ(stage.objects()[0].id, stays);
}

TEST_F(StageTest, NewMoveStartsFromWhereTheObjectIsNow) {
  const int id = stage.createObject(flower, 0, 0);
  ASSERT_TRUE(stage.moveObject(id, 10, 10, {0, 1000, 0}, false));
  clock.advance(200);
  ASSERT_TRUE(stage.moveObject(id, 10, 10, {0, 0, 50}, false));
  // The second move replaces the first at once. The object keeps its current spot, 200 px along
  // the first path, and the new path is measured from there.
  EXPECT_EQ(stage.position(id), (PixelPoint{200, 0}));
  clock.advance(1000);
  EXPECT_EQ(stage.position(id), (PixelPoint{200, 50}));
}

TEST_F(StageTest, FiveFlowersBurstAndAllLeaveTheBox) {
  const int first = stage.createObject(flower, 300, 350);
  std::vector<int> ids{first};
  // Four copies at the same spot, so all five start from (300, 350).
  for (int i = 0; i < 4; ++i) ids.push_back(stage.copyObject(first, 300, 350));
  const std::vector<std::vector<int>> paths = {{1, 100, -200, 100, 600},
                                               {1, 100, -400, 100, 600},
                                               {1, -100, -200, -100, 600},
                                               {1, -100, -400, -100, 600},
                                               {1, 0, -500, 0, 600}};
  for (std::size_t i = 0; i < ids.size(); ++i)
    ASSERT_TRUE(stage.moveObject(ids[i], 10, 30, paths[i], true));
  clock.advance(1500);
  EXPECT_TRUE(stage.anyMoving());
  // The longest path is about 1,000 pixels: three seconds at 10 pixels per 30 ms.
  clock.advance(1600);
  EXPECT_FALSE(stage.anyMoving());
  // The final journeys removed every flower, leaving the stage empty.
  EXPECT_TRUE(stage.objects().empty());
}

TEST_F(StageTest, ClearingTheBackgroundKeepsTheObjects) {
  const int id = stage.createObject(flower, 0, 0);
  stage.writeAt(10, 10, {"apple"});
  EXPECT_GT(stage.textWidth("apple"), 0);
  stage.clear();
  // Both the whole-canvas clear and the rectangle clear affect only the background drawing;
  // objects survive.
  stage.clear(0, 0, 800, 600);
  EXPECT_TRUE(stage.exists(id));
}

TEST_F(StageTest, AnimatedLooksShowTheFrameOfTheirOwnAge) {
  using testing_support::gif;
  // Two frames of 10 hundredths each, 100 ms per frame.
  const auto look = ui::AnimatedPicture::load(gif(4, 4, {{Qt::red, 10}, {Qt::green, 10}}));
  ASSERT_EQ(look.frameCount(), 2);
  const int id = stage.createObject(look, 0, 0);
  EXPECT_TRUE(stage.isAnimating());
  clock.advance(150);
  const int copy = stage.copyObject(id, 10, 10);  // its animation starts now
  const auto objects = stage.objects();
  ASSERT_EQ(objects.size(), 2u);
  // The first object is 150 ms old, which falls in its second frame (green). The copy was made at
  // that moment, so it is 0 ms old and shows the first frame (red).
  EXPECT_EQ(QColor(objects[0].frame.image().pixel(1, 1)), QColor(Qt::green));
  EXPECT_EQ(objects[1].id, copy);
  EXPECT_EQ(QColor(objects[1].frame.image().pixel(1, 1)), QColor(Qt::red));

  // A stage holding only still pictures reports no animation.
  ui::Stage still(clock);
  still.createObject(flower, 0, 0);
  EXPECT_FALSE(still.isAnimating());
}

TEST_F(StageTest, ChangesAreCountedForRepainting) {
  auto seen = stage.changeCount();
  const int id = stage.createObject(flower, 0, 0);
  EXPECT_GT(stage.changeCount(), seen);
  seen = stage.changeCount();
  // Creating an object, starting a move and writing text each raise changeCount.
  stage.moveObject(id, 10, 10, {0, 5, 5}, false);
  EXPECT_GT(stage.changeCount(), seen);
  seen = stage.changeCount();
  stage.writeAt(0, 0, {"x"});
  EXPECT_GT(stage.changeCount(), seen);
}

TEST_F(StageTest, PainterDrawsObjectsOverTheBackgroundWhereTheyAreNow) {
  stage.canvas().setBackground(ui::rgb(0, 0, 255));
  const int id = stage.createObject(flower, 100, 100);
  // 10 px per 10 ms along a 200 px run to the right. After 100 ms the object's top-left is at
  // (200, 100).
  stage.moveObject(id, 10, 10, {0, 200, 0}, false);
  clock.advance(100);  // 100 pixels on

  QImage frame(800, 600, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&frame);
  ui::paintStage(painter, stage);
  painter.end();
  // (205, 110) lies inside the 20×30 object at its current spot. (105, 110) is where it started,
  // and it now shows the blue background.
  EXPECT_EQ(QColor(frame.pixel(205, 110)), QColor(Qt::magenta));
  EXPECT_EQ(QColor(frame.pixel(105, 110)), QColor(Qt::blue));
}

}  // namespace
