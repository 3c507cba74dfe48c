#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/colour.h"
#include "ui/drawing/pixel_point.h"
#include "ui/font.h"
#include "ui/pictures/picture.h"

class QImage;

namespace ui {

// The bitmap behind a DrawPanel and behind a CartoonBox's background: lines, pictures and text
// drawn by handlers stay until cleared. Texts are UTF-8.
class Canvas {
 public:
  Canvas();
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Sizes are clamped to 0 … 32627. What was drawn is kept at the top-left; new area shows the
  // background.
  void resize(int width, int height);
  int width() const;
  int height() const;

  // The background fills what clear() clears: the colour, with the background picture (if any)
  // stretched over the whole canvas. A canvas with nothing drawn on it since its last clear
  // takes a new background at once; drawn content is kept until the next clear.
  void setBackground(Colour colour);
  Colour background() const;
  void setBackgroundPicture(Picture picture);  // a null picture removes it
  const Picture& backgroundPicture() const;

  // Both reset the write position to (0, 0).
  void clear();
  void clear(int left, int top, int width, int height);

  void setPenWidth(int width);  // below 1 draws 1 pixel wide
  int penWidth() const;
  void setPenColour(Colour colour);
  Colour penColour() const;
  void drawLine(int x1, int y1, int x2, int y2);

  // Negative width or height = the picture's own; mode 1 is a plain copy and the only mode the
  // program uses, so every other mode draws as 1.
  void drawPicture(const Picture& picture, int x, int y, int width = -1, int height = -1,
                   int mode = 1);

  void setFont(const FontSpec& font);
  const FontSpec& font() const;
  void setTextColour(Colour colour);
  Colour textColour() const;

  // Text is drawn with its top at the write position on a transparent background. After each
  // value the position moves right by the value's width; each line break in a value ("\r\n",
  // "\n" or "\r") moves it to the left edge (x = 0), one line lower.
  void setWritePosition(int x, int y);
  PixelPoint writePosition() const;
  void write(const std::vector<std::string>& values);
  // The same from (x, y), leaving the write position where it was.
  void writeAt(int x, int y, const std::vector<std::string>& values);

  // Width in pixels in the current font (the widest line of a text with line breaks).
  int textWidth(std::string_view text) const;
  // How far a line break moves the write position down.
  int lineHeight() const;

  const QImage& image() const;
  // Grows with every change of the picture, so a view knows to repaint.
  std::uint64_t changeCount() const;
  // Called after every change (on the user-interface thread, from the drawing call).
  void setOnChange(std::function<void()> onChange);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ui
