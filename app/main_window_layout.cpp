/*
 * Scales the main window from its design (an 800-pixel-wide, 540-pixel-high page area under a
 * 60-pixel toolbar) to the screen mode held in shellState().fullScreen, once per window creation.
 * The page tab gets the whole area, and one horizontal and one vertical factor are derived from
 * it. The controls are then visited in groups, by kind or by name prefix, and each group has its
 * own rule: whole rectangle scaled, position only, moved to the origin, or, for tick boxes, corner
 * moved to the scaled centre.
 */
#include "app/main_window_layout.h"

#include "app/shell_names.h"
#include "app/shell_state.h"
#include "ui/kind.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace app {
namespace {

constexpr double kDesignWidth = 800;
constexpr double kDesignPageHeight = 540;
constexpr double kToolbarHeight = 60;
constexpr ui::Colour kEditBoxBackground = 0xE080;

// The cast truncates toward zero, so 140.8 becomes 140 and a negative -0.5 becomes 0, not -1.
int truncated(double value) { return static_cast<int>(value); }

struct Scale {
  double x = 1;
  double y = 1;
};

// One geometry write per control: a thousand of them run while the window is being built.
void scaleGeometry(ui::Control& c, Scale s) {
  c.setGeometry(truncated(s.x * c.left()), truncated(s.y * c.top()), truncated(s.x * c.width()),
                truncated(s.y * c.height()));
}

void scalePosition(ui::Control& c, Scale s) {
  c.setGeometry(truncated(s.x * c.left()), truncated(s.y * c.top()), c.width(), c.height());
}

std::vector<ui::ControlRef> ofKind(ui::WindowId w, std::string_view prefix, ui::Kind kind) {
  return ui::listControls(w, prefix, ui::kindName(kind));
}

}  // namespace

void layoutMainWindow(ui::WindowId w) {
  const ui::FontSpec editFont{.face = "宋体", .size = 15};
  ui::Control& fullScreenButton = ui::control(w, names::kFullScreenButton);
  double width = kDesignWidth;
  double height = kDesignPageHeight + kToolbarHeight;
  // Full screen takes the screen's size; the windowed mode keeps 800 × 600.
  if (shellState().fullScreen == 1) {
    width = ui::screenWidth();
    height = ui::screenHeight();
    fullScreenButton.setCaption("退出全屏");
    fullScreenButton.setHint("退出全屏");
    ui::Control& window = ui::control(ui::windowRef(w));
    window.setPositionMode(3);
    // Covers the screen also where no window manager carries out the full-screen request.
    window.setGeometry(0, 0, truncated(width), truncated(height));
  } else {
    fullScreenButton.setCaption("全屏");
    fullScreenButton.setHint("全屏");
  }

  // The page tab is sized directly to the area, not scaled, so it fills it exactly even where
  // truncation would leave a pixel short.
  ui::Control& pageTab = ui::control(w, names::kPageTab);
  pageTab.setWidth(truncated(width));
  pageTab.setHeight(truncated(height));

  // The toolbar strip is taken out of the height before the vertical factor: windowed it is {1,
  // 1}; at 1024 × 768 it is {1.28, 708 / 540 ≈ 1.311}.
  const Scale s{width / kDesignWidth, (height - kToolbarHeight) / kDesignPageHeight};

  // A tick box goes with its top-left corner onto the scaled centre of its design rectangle.
  for (ui::ControlRef ref : ofKind(w, names::kTickBoxPrefix, ui::Kind::CheckBox)) {
    ui::Control& c = ui::control(ref);
    // Example at 1024 × 768: a box at left 100, width 20 goes to 128 + 12.8 = 140.8, truncated to
    // 140; its own size is left as designed.
    c.setGeometry(truncated(s.x * c.left() + (s.x * c.width()) / 2),
                  truncated(s.y * c.top() + (s.y * c.height()) / 2), c.width(), c.height());
  }
  for (ui::ControlRef ref : ofKind(w, "", ui::Kind::PicBox)) scaleGeometry(ui::control(ref), s);
  // Hotspots are invisible click areas: their design captions are never shown.
  for (ui::ControlRef ref : ofKind(w, "", ui::Kind::TransLabel)) {
    ui::Control& c = ui::control(ref);
    scaleGeometry(c, s);
    c.setCaption("");
  }
  for (ui::ControlRef ref : ofKind(w, "", ui::Kind::EditBox)) {
    ui::Control& c = ui::control(ref);
    scaleGeometry(c, s);
    c.setBackgroundColour(kEditBoxBackground);
    c.setFont(editFont);
  }
  // Page pictures keep their size and are only pinned to the top-left corner of their page.
  for (ui::ControlRef ref : ui::listControls(w, names::kPagePicturePrefix)) {
    ui::Control& c = ui::control(ref);
    c.setGeometry(0, 0, c.width(), c.height());
  }
  // The word trainer's buttons and selectors are moved with the scale but keep their designed
  // size.
  for (ui::ControlRef ref : ui::listControls(w, names::kTrainerButtonPrefix)) scalePosition(ui::control(ref), s);
  for (const char* name : {names::kTrainerOrderSelector, names::kTrainerUnitSelector, names::kTrainerChineseSwitch}) {
    scalePosition(ui::control(w, name), s);
  }

  // The toolbar is scaled before the title canvas is placed, so the canvas is right-aligned
  // against the scaled width with a 2-pixel margin.
  ui::Control& toolbar = ui::control(w, names::kToolbar);
  scaleGeometry(toolbar, s);
  ui::Control& titleCanvas = ui::control(w, names::kTitleCanvas);
  titleCanvas.setLeft(toolbar.width() - titleCanvas.width() - 2);
}

}  // namespace app
