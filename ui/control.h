#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/colour.h"
#include "ui/control_ref.h"
#include "ui/control_view.h"
#include "ui/design.h"
#include "ui/font.h"
#include "ui/picture_bytes.h"
#include "ui/pictures/animated_picture.h"

namespace ui {

class Window;
class Canvas;
class Stage;

inline constexpr int kMinPosition = -32627;
inline constexpr int kMaxPosition = 32627;
inline constexpr int kMaxSize = 32627;

// The model of one control (or of a window's own record): every property the handlers read and
// write. Setters update the view; kind-specific properties check the kind (fatal on a wrong one).
// Handlers reach a Control through ui::control(ref) and never keep the reference across a
// closeWindow.
class Control {
 public:
  Control(Window& window, const ControlDesign& design, Control* parent);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlRef ref() const;
  ControlId id() const { return id_; }
  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Window& window() const { return window_; }
  Control* parent() const { return parent_; }  // nullptr: directly on the window
  int page() const { return page_; }           // the page of a PageControl parent, else -1

  // Geometry, relative to the parent's client area. Writes are clamped: left and top to
  // −32627 … 32627, width and height to 0 … 32627.
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int value);
  void setTop(int value);
  void setWidth(int value);
  void setHeight(int value);
  void setGeometry(int left, int top, int width, int height);

  const std::string& tag() const { return tag_; }
  void setTag(std::string text) { tag_ = std::move(text); }
  int tagNumber() const;

  bool visible() const { return visible_; }
  void setVisible(bool value);
  bool disabled() const { return disabled_; }
  void setDisabled(bool value);
  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor value);
  // Visible itself, on a visible parent (and on the current page of a page control).
  bool shown() const;
  // Shown and enabled along the parent chain: what input events require.
  bool acceptsInput() const;

  // Caption: labels, check boxes, buttons, group boxes, SuperBtn 标题; the window's title.
  const std::string& caption() const;
  void setCaption(std::string text);
  // SuperBtn 提示文本 (tooltip).
  const std::string& hint() const;
  void setHint(std::string text);

  const FontSpec& font() const;
  void setFont(const FontSpec& font);
  void setFontSize(int points);
  Colour textColour() const;
  void setTextColour(Colour colour);
  Colour backgroundColour() const;
  void setBackgroundColour(Colour colour);

  // CheckBox, and SuperBtn 选中 in check-box mode.
  bool checked() const;
  void setChecked(bool value);
  bool checkMode() const;  // SuperBtn
  void setCheckMode(bool value);

  // EditBox and RichEdit text. Setting a different text on an edit box raises its
  // content-changed event, as typing does.
  const std::string& content() const;
  void setContent(std::string text);
  bool multiLine() const;  // EditBox
  bool readOnly() const;   // EditBox

  // ComboBox. currentIndex −1 = none; setting it does not raise the selection-changed event
  // (only the pupil's choice does). An index outside −1 … count−1 is fatal.
  int itemCount() const;
  int itemValue(int index) const;         // −1 outside 0 … count−1
  std::string itemText(int index) const;  // empty outside 0 … count−1
  void addItem(std::string text, int value);
  void clearItems();
  const std::vector<ComboItem>& items() const;
  int currentIndex() const;
  void setCurrentIndex(int index);

  // Timer: ticks every interval ms while the window is loaded; 0 stops it; setting restarts it.
  int interval() const;
  void setInterval(int ms);

  // DrawPanel pen.
  int penWidth() const;
  void setPenWidth(int width);
  Colour penColour() const;
  void setPenColour(Colour colour);

  // Label and TransLabel text alignment: 0 left, 1 centred, 2 right.
  int alignMode() const;
  void setAlignMode(int mode);

  // TransLabel: a soft colour over the label's rectangle, under its caption, so that what is
  // printed beneath (a sentence of the page picture) stands out while it is being read.
  bool highlighted() const;
  void setHighlighted(bool value);

  // ProcessBar.
  int position() const;
  void setPosition(int value);  // clamped to minimum … maximum
  int minimum() const;
  int maximum() const;
  void setRange(int minimum, int maximum);

  // PageControl. Selecting another page, also from the program, raises selection-changed; it
  // only changes which page's controls are visible. A page outside 0 … pageCount−1 is fatal.
  int currentPage() const;
  void setCurrentPage(int page);
  int pageCount() const;

  // PicBox picture, SuperBtn normal face, DrawPanel/CartoonBox background, CartoonObject look,
  // the window's background picture.
  const PictureBytes& picture() const;
  void setPicture(PictureBytes picture);
  const PictureBytes& hotPicture() const;       // SuperBtn
  const PictureBytes& disabledPicture() const;  // SuperBtn
  void setFacePictures(PictureBytes normal, PictureBytes hot, PictureBytes disabled);

  // Window: 3 fill the screen, 2 minimised, other normal.
  int positionMode() const;
  void setPositionMode(int mode);

  // The handler names bound to this control's events (copied with copyControl).
  const std::vector<Binding>& bindings() const { return bindings_; }
  // keyCode picks among a window's per-key bindings; a binding for every key matches any.
  const std::string* handlerFor(Event event, int keyCode = 0) const;
  void bind(Event event, std::string handler);

  // The drawing surface of a DrawPanel, and the background of a CartoonBox; it follows the
  // control's size, font, pen, text and background colours and background picture.
  Canvas& canvas();
  const Canvas& canvas() const;
  // The moving objects of a CartoonBox, timed by the Clock service.
  Stage& stage();
  const Stage& stage() const;
  // Asks the view to repaint the canvas or the stage.
  void redraw() { changed(Prop::Drawing); }
  // A CartoonObject's look (its picture, decoded once).
  const AnimatedPicture& look();

  // Model and view only.
  // The view belongs to the Qt widget tree of the window (destroyed with the window's widget).
  ControlView* view() const { return view_; }
  void attachView(ControlView* view) { view_ = view; }
  // Takes a value from the view (the pupil typed, ticked, chose or dragged) without echoing it
  // back; returns true when it changed.
  bool takeContentFromView(std::string text);
  bool takeCheckedFromView(bool value);
  bool takeIndexFromView(int index);
  void takePositionFromView(int left, int top);
  // Copies every property but identity and place from another control of the same kind.
  void copyPropertiesFrom(const Control& source);

 private:
  void require(std::initializer_list<Kind> kinds, std::string_view property) const;
  void changed(Prop what);
  void setUpSurface();
  Canvas* surface() const;

  Window& window_;
  ControlId id_;
  Kind kind_;
  std::string name_;
  Control* parent_;
  int page_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string tag_;
  bool visible_ = true;
  bool disabled_ = false;
  Cursor cursor_ = Cursor::Arrow;
  std::string caption_, hint_, content_;
  FontSpec font_;
  Colour textColour_ = 0x000000;
  Colour backgroundColour_ = 0xFFFFFF;
  bool checked_ = false, checkMode_ = false, multiLine_ = false, readOnly_ = false;
  std::vector<ComboItem> items_;
  int currentIndex_ = -1;
  int interval_ = 0;
  int penWidth_ = 1;
  Colour penColour_ = 0;
  int alignMode_ = 0;
  bool highlighted_ = false;
  int position_ = 0, minimum_ = 0, maximum_ = 100;
  int currentPage_ = 0, pageCount_ = 0;
  PictureBytes picture_, hotPicture_, disabledPicture_;
  int positionMode_ = 0;
  std::vector<Binding> bindings_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<AnimatedPicture> look_;
  ControlView* view_ = nullptr;
};

}  // namespace ui
