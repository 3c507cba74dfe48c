/*
 * Checks that model changes show on the Qt widgets, mostly by grabbing widget images and sampling
 * pixels: labels over a red picture, highlights, tooltips and geometry, page switching, drawing
 * panels, cartoon objects, multi-line text, the real message box, and generated super-button faces
 * and captions. ViewTest serves redTestPage for the asset "test-page" and an empty span for any
 * other, and removes the source after each test.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include "tests/ui/ui_fixture.h"
#include "ui/drawing/qt_font.h"
#include "ui/surface.h"
#include "ui/view/super_button_view.h"
#include "ui/view/widget_access.h"

namespace {

QWidget* widget(ui::ControlRef ref) { return ui::view::widgetOf(ui::control(ref)); }

// Grabs what the control's widget renders, in the widget's own coordinates.
QImage shot(ui::ControlRef ref) { return widget(ref)->grab().toImage(); }

class ViewTest : public UiTest {
 protected:
  void SetUp() override {
    ui::setPictureSource([](std::string_view asset) -> std::span<const std::uint8_t> {
      return asset == "test-page" ? redTestPage() : std::span<const std::uint8_t>();
    });
  }
  void TearDown() override { ui::setPictureSource({}); }
};

// Black text, not the red picture.
bool hasDarkPixel(const QImage& image, QRect area) {
  // QRect's right() and bottom() are the last pixels inside, so the inclusive loops cover the area
  // exactly.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // All three channels must be under 100; the red picture's red channel rules it out.
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100) return true;
    }
  }
  return false;
}

TEST_F(ViewTest, ATransparentLabelShowsThePictureBeneathAndOnlyItsCaption) {
  const ui::WindowId form = loadTestForm();
  const QImage window = widget(ui::windowRef(form))->grab().toImage();
  // "透明标签页8_1" (200,10 80×30) has no caption: the red picture shows through all of it.
  EXPECT_EQ(QColor(window.pixel(240, 25)), QColor(Qt::red));
  // "透明标签页74_1" (10,10 100×30) draws "Hello" in black over the red.
  EXPECT_TRUE(hasDarkPixel(window, QRect(10, 10, 60, 20)));
  ui::control(named("透明标签页74_1")).setCaption("");
  const QImage after = widget(ui::windowRef(form))->grab().toImage();
  // With the caption emptied, no text pixel remains in the label's top-left part.
  EXPECT_FALSE(hasDarkPixel(after, QRect(10, 10, 40, 10)));
}

TEST_F(ViewTest, AHighlightTintsWhatLiesBeneathALabelWithoutHidingItAndComesOffAgain) {
  const ui::WindowId form = loadTestForm();
  ui::Control& label = ui::control(named("透明标签页8_1"));  // 200,10 80×30 over the red picture
  label.setHighlighted(true);
  // 240,25 lies inside the label and 300,25 outside it, past its right edge at 279.
  const QColor tinted = widget(ui::windowRef(form))->grab().toImage().pixelColor(240, 25);
  EXPECT_NE(tinted, QColor(Qt::red));
  EXPECT_GT(tinted.red(), 200) << "the picture beneath must still show through";
  // A tint that lets the picture through keeps red high and lifts green above the picture's zero.
  EXPECT_GT(tinted.green(), 40) << "no tint";
  EXPECT_EQ(QColor(widget(ui::windowRef(form))->grab().toImage().pixel(300, 25)), QColor(Qt::red))
      << "the tint spills out of the label";

  label.setHighlighted(false);
  EXPECT_EQ(QColor(widget(ui::windowRef(form))->grab().toImage().pixel(240, 25)), QColor(Qt::red));
}

TEST_F(ViewTest, PropertiesReachTheWidgets) {
  loadTestForm();
  ui::Control& next = ui::control(named("超级按钮_下一页"));
  EXPECT_EQ(widget(next.ref())->toolTip(), QString("下一页"));
  // The hint becomes the widget's tooltip, and disabled, visible and geometry changes reach the
  // same widget at once.
  next.setHint("翻到下一页");
  EXPECT_EQ(widget(next.ref())->toolTip(), QString("翻到下一页"));
  next.setDisabled(true);
  EXPECT_FALSE(widget(next.ref())->isEnabled());
  next.setVisible(false);
  EXPECT_FALSE(widget(next.ref())->isVisible());
  ui::moveControl(next.ref(), 1, 2, 3, 4);
  EXPECT_EQ(widget(next.ref())->geometry(), QRect(1, 2, 3, 4));
  EXPECT_EQ(widget(named("透明标签页74_1"))->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ViewTest, SwitchingThePageOnlyChangesWhichPictureIsVisible) {
  loadTestForm();
  QWidget* first = widget(named("图片框底图1"));
  QWidget* second = widget(named("图片框底图2"));
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(second->isVisible());
  ui::control(named("高级选择夹1")).setCurrentPage(1);
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(widget(named("图片框底图2")), second);  // the same widget: nothing was rebuilt
}

TEST_F(ViewTest, WhatIsDrawnOnAPanelIsShown) {
  loadTestForm();
  const ui::ControlRef panel = named("画板1");
  ui::control(panel).setPenWidth(3);
  // A 3-pixel line across the panel at y 20; clearing fills it white.
  ui::drawLine(panel, 0, 20, 117, 20);
  EXPECT_EQ(QColor(shot(panel).pixel(60, 20)), QColor(Qt::red));  // pen 0x0000FF: red
  ui::clear(panel);
  EXPECT_EQ(QColor(shot(panel).pixel(60, 20)), QColor(Qt::white));
  ui::write(panel, "KelorazerUVOvidozuzod");
  // The text is wider than the 118 pixels the line spanned, and drawing or clearing on controls
  // that are not panels is fatal.
  EXPECT_GT(ui::textWidth(panel, "KelorazerUVOvidozuzod"), 118);
  EXPECT_THROW(ui::drawLine(named("动画框"), 0, 0, 1, 1), ui::FatalError);
  EXPECT_THROW(ui::clear(named("图片框_底图")), ui::FatalError);
}

TEST_F(ViewTest, ACartoonBoxCreatesObjectsFromItsTemplate) {
  loadTestForm();
  const ui::ControlRef box = named("动画框");
  const ui::ControlRef flower = named("动画物体_鲜花1");
  ui::control(flower).setPicture(ui::PictureBytes::copyOf(redTestPage()));
  // A positive id means the object was made; copying an id that does not exist answers −1.
  const int id = ui::createObject(box, flower, 10, 10);
  EXPECT_GT(id, 0);
  EXPECT_EQ(ui::copyObject(box, id + 100, 0, 0), -1);
  EXPECT_TRUE(ui::moveObject(box, id, 10, 30, {0, 30, 0}, true));
  EXPECT_EQ(QColor(shot(box).pixel(20, 20)), QColor(Qt::red));  // still at its start
  // Advancing the manual clock by 100 s lets the move run to its end, after which the object no
  // longer covers 20,20.
  services.clock().advance(100000);
  EXPECT_NE(QColor(shot(box).pixel(20, 20)), QColor(Qt::red));  // flown off and gone
  // A picture box is not an object template, so creating from it is fatal.
  EXPECT_THROW(ui::createObject(box, named("图片框_底图"), 0, 0), ui::FatalError);
}

TEST_F(ViewTest, AMultiLineBoxKeepsCrLfInTheModel) {
  loadTestForm();
  const ui::ControlRef box = named("编辑框_错误记录");
  // The model keeps CRLF while the QPlainTextEdit holds bare LF; text typed into the widget comes
  // back with CRLF.
  ui::control(box).setContent("cat\r\n猫\r\n");
  auto* edit = qobject_cast<QPlainTextEdit*>(widget(box));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->toPlainText(), QString("cat\n猫\n"));
  edit->setPlainText("dog\n狗");  // as if edited in the box
  EXPECT_EQ(ui::control(box).content(), "dog\r\n狗");
}

TEST_F(ViewTest, TheRealMessageBoxShowsTheTitleAndMapsTheAnswer) {
  auto real = ui::makeMessageBoxDialogs();
  QString title;
  bool hadQuestionIcon = false;
  // The zero-delay shot runs once the message box's own modal loop is going, so it finds the box
  // as the active modal widget and answers it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    hadQuestionIcon = box->icon() == QMessageBox::Question;
    box->button(QMessageBox::No)->click();
  });
  // Clicking No must come back as kIdNo, with the given title and a question icon for
  // kMbIconQuestion.
  EXPECT_EQ(real->messageBox("答案填写不正确！是否提示正确答案？", ui::kMbYesNo | ui::kMbIconQuestion, "答案不正确！"), ui::kIdNo);
  EXPECT_EQ(title, QString("答案不正确！"));
  EXPECT_TRUE(hadQuestionIcon);
  QTimer::singleShot(0, [] { qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click(); });
  EXPECT_EQ(real->messageBox("已经第一页了！", ui::kMbOk, "信息："), ui::kIdOk);
}

TEST(SuperButtonFaces, DisabledFacesAreGreyAndStatesDiffer) {
  const QSize size(60, 30);
  const QImage normal = ui::view::generatedFace(size, ui::view::FaceState::Normal);
  const QImage hot = ui::view::generatedFace(size, ui::view::FaceState::Hot);
  const QImage disabled = ui::view::generatedFace(size, ui::view::FaceState::Disabled);
  EXPECT_NE(normal, hot);
  const QColor middle = disabled.pixelColor(30, 15);
  // The disabled face has equal red and blue at its middle; greyedFace makes all three channels
  // equal while keeping alpha, so transparent corners stay transparent.
  EXPECT_EQ(middle.red(), middle.blue());
  const QImage greyed = ui::view::greyedFace(normal);
  const QColor g = greyed.pixelColor(30, 15);
  EXPECT_EQ(g.red(), g.green());
  EXPECT_EQ(g.green(), g.blue());
  EXPECT_EQ(greyed.pixelColor(0, 0).alpha(), normal.pixelColor(0, 0).alpha());  // corners stay clear
}

TEST(SuperButtonCaptions, FitTheFaceOnOneLineOrTwoBalancedLines) {
  struct Case {
    const char* caption;
    QSize box;
    const char* text;
  };
  const Case cases[] = {
      {"全屏", {40, 30}, "全屏"},
      {"句子排序", {40, 30}, "句子\n排序"},
      {"中文翻译关", {40, 30}, "中文翻\n译关"},
      {"中文翻译关", {100, 40}, "中文翻译关"},
      {"Unit 1", {40, 30}, "Unit 1"},
  };
  QFont font = ui::qtFont(ui::FontSpec{});
  for (const Case& c : cases) {
    // A caption that fits stays on one line, otherwise it splits into two lines of near-equal
    // length, 中文翻译关 into three and two characters.
    const ui::view::CaptionLayout layout = ui::view::fitCaption(QString::fromUtf8(c.caption), font, c.box);
    EXPECT_EQ(layout.text, QString::fromUtf8(c.text)) << c.caption;
    const QFontMetrics metrics(layout.font);
    for (const QString& line : layout.text.split('\n')) {
      if (line.contains(' ')) continue;  // wrapped by Qt at the blank
      // Each line must fit the width less 4 pixels, and all lines together the height.
      EXPECT_LE(metrics.horizontalAdvance(line), c.box.width() - 4) << c.caption;
    }
    EXPECT_LE(metrics.lineSpacing() * (layout.text.count('\n') + 1), c.box.height()) << c.caption;
  }
}

}  // namespace
