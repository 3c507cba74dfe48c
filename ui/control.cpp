/*
 * Holds the model of each control: every property handlers read and write, kept within its range,
 * with the view told of each change. The constructor takes the design, clamps geometry, ranges and
 * indices, resolves the pictures, and gives DrawPanel and CartoonBox a drawing surface.
 * Kind-specific accessors call require first. Setters then store the value, pass it to the surface
 * when there is one, and call changed so the attached view refreshes. The takeXFromView methods
 * store what the widget reported without calling changed. shown and acceptsInput walk the parent
 * chain up to the window's own record.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/animation/stage.h"
#include "ui/dispatch.h"
#include "ui/drawing/canvas.h"
#include "ui/fatal.h"
#include "ui/pictures/picture.h"
#include "ui/services.h"
#include "ui/tag.h"
#include "ui/window.h"

namespace ui {
namespace {

using enum Kind;

// Geometry clamping: positions to ±32627, sizes to 0 … 32627. For example, left 40000 becomes
// 32627 and width −5 becomes 0.
int clampPosition(int v) { return std::clamp(v, kMinPosition, kMaxPosition); }
int clampSize(int v) { return std::clamp(v, 0, kMaxSize); }

// Stages read the time of whatever clock the services hold now, so a test's manual clock drives
// the windows it loads.
class ServicesClock final : public Clock {
 public:
  // Looks up services().clock on every call instead of keeping it, so a clock installed after a
  // stage was made still drives that stage.
  std::int64_t nowMs() const override { return services().clock->nowMs(); }
  void delay(std::int64_t ms) override { services().clock->delay(ms); }
};

const Clock& servicesClock() {
  // One instance serves every stage. It holds no state of its own, only forwards to the services.
  static ServicesClock clock;
  return clock;
}

// The background a control gets when its design gives none: white for editing and drawing kinds,
// the face colour otherwise.
Colour defaultBackground(Kind kind) {
  switch (kind) {
    case EditBox:
    case RichEdit:
    case DrawPanel:
    case CartoonBox:
      return 0xFFFFFF;
    default:
      return 0xF0F0F0;  // the system's face colour
  }
}

}  // namespace

Control::Control(ui::Window& window, const ControlDesign& d, Control* parent)
    : window_(window), id_(d.id), kind_(d.kind), name_(d.name), parent_(parent), page_(d.page),
      left_(clampPosition(d.left)), top_(clampPosition(d.top)), width_(clampSize(d.width)),
      height_(clampSize(d.height)), tag_(d.tag), visible_(d.visible), disabled_(d.disabled),
      cursor_(d.cursor), caption_(d.caption), hint_(d.hint), content_(d.content),
      font_(d.font.value_or(FontSpec{})), textColour_(d.textColour.value_or(0x000000)),
      backgroundColour_(d.backgroundColour.value_or(defaultBackground(d.kind))),
      checked_(d.checked), checkMode_(d.checkMode), multiLine_(d.multiLine), readOnly_(d.readOnly),
      items_(d.items), interval_(std::max(0, d.interval)), penWidth_(d.penWidth),
      penColour_(d.penColour), alignMode_(d.alignMode), minimum_(d.minimum),
      maximum_(std::max(d.minimum, d.maximum)), currentPage_(d.currentPage),
      pageCount_(d.pageCount), bindings_(d.bindings) {
  // Runs in the body, after minimum_ and maximum_ are set, with maximum already raised to at least
  // minimum. For example, a design with minimum 10, maximum 5 and position 50 gives maximum 10 and
  // position 10.
  position_ = std::clamp(d.position, minimum_, maximum_);
  // An index that names no item becomes −1 (none selected) rather than being stored out of range.
  currentIndex_ = d.currentIndex >= 0 && d.currentIndex < static_cast<int>(items_.size()) ? d.currentIndex : -1;
  // A page control whose saved page is out of range opens on page 0; this includes every page
  // control with a page count of 0.
  if (kind_ == PageControl && (currentPage_ < 0 || currentPage_ >= pageCount_)) currentPage_ = 0;
  picture_ = resolvePicture(d.picture);
  hotPicture_ = resolvePicture(d.hotPicture);
  disabledPicture_ = resolvePicture(d.disabledPicture);
  // Comes last because the surface is built from the size, colours, font, pen and picture set
  // above.
  setUpSurface();
}

Control::~Control() = default;

// Makes a new surface each time it is called, replacing any earlier canvas or stage, and loads
// every drawing property into it. Kinds without a surface return after the second check. Any
// drawing on the surface then reaches the view as a Drawing change.
void Control::setUpSurface() {
  if (kind_ == DrawPanel) {
    canvas_ = std::make_unique<Canvas>(width_, height_);
  } else if (kind_ == CartoonBox) {
    stage_ = std::make_unique<Stage>(servicesClock());
    stage_->resize(width_, height_);
  }
  Canvas* c = surface();
  if (c == nullptr) return;
  c->setBackground(backgroundColour_);
  if (!picture_.empty()) c->setBackgroundPicture(loadPicture(picture_.bytes()));
  c->setFont(font_);
  c->setTextColour(textColour_);
  c->setPenWidth(penWidth_);
  c->setPenColour(penColour_);
  c->clear();
  c->setOnChange([this] { changed(Prop::Drawing); });
}

// A DrawPanel draws on its own canvas and a CartoonBox on its stage's canvas; every other kind has
// none.
Canvas* Control::surface() const {
  if (canvas_) return canvas_.get();
  if (stage_) return &stage_->canvas();
  return nullptr;
}

Canvas& Control::canvas() {
  require({DrawPanel, CartoonBox}, "canvas");
  // require admits only the two kinds that setUpSurface gave a surface, so the pointer is not null
  // here.
  return *surface();
}

Stage& Control::stage() {
  require({CartoonBox}, "stage");
  return *stage_;
}

const Canvas& Control::canvas() const {
  require({DrawPanel, CartoonBox}, "canvas");
  return *surface();
}

const Stage& Control::stage() const {
  require({CartoonBox}, "stage");
  return *stage_;
}

const AnimatedPicture& Control::look() {
  require({CartoonObject}, "look");
  // Decodes the picture on first use and keeps the result. setPicture clears it so the next call
  // decodes the new picture.
  if (!look_) look_ = std::make_unique<AnimatedPicture>(AnimatedPicture::load(picture_.bytes()));
  return *look_;
}

ControlRef Control::ref() const { return {window_.id(), id_, kind_}; }

void Control::require(std::initializer_list<Kind> kinds, std::string_view property) const {
  if (std::find(kinds.begin(), kinds.end(), kind_) != kinds.end()) return;
  fatal("组件“" + name_ + "”(" + std::string(kindName(kind_)) + ")没有属性 " + std::string(property));
}

// Does nothing until attachView has been called, so construction and copying refresh no view.
void Control::changed(Prop what) {
  if (view_ != nullptr) view_->refresh(*this, what);
}

void Control::setLeft(int value) { setGeometry(value, top_, width_, height_); }
void Control::setTop(int value) { setGeometry(left_, value, width_, height_); }
void Control::setWidth(int value) { setGeometry(left_, top_, value, height_); }
void Control::setHeight(int value) { setGeometry(left_, top_, width_, value); }

// Clamps all four values, resizes the surface to match, and reports a Geometry change even when
// nothing moved. The single-field setters all come through here.
void Control::setGeometry(int left, int top, int width, int height) {
  left_ = clampPosition(left);
  top_ = clampPosition(top);
  width_ = clampSize(width);
  height_ = clampSize(height);
  if (Canvas* c = surface()) c->resize(width_, height_);
  changed(Prop::Geometry);
}

int Control::tagNumber() const { return ui::tagNumber(tag_); }

void Control::setVisible(bool value) {
  // Skips the refresh when the value is unchanged; setDisabled, setChecked and setHighlighted do
  // the same.
  if (visible_ == value) return;
  visible_ = value;
  changed(Prop::Visible);
}

void Control::setDisabled(bool value) {
  if (disabled_ == value) return;
  disabled_ = value;
  changed(Prop::Enabled);
}

void Control::setCursor(Cursor value) {
  cursor_ = value;
  changed(Prop::Cursor);
}

bool Control::shown() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) return false;
    // A control on a page other than its page control's current page counts as hidden even when it
    // and its parent are visible.
    if (c->parent_ != nullptr && c->parent_->kind_ == PageControl && c->page_ != c->parent_->currentPage_) return false;
  }
  // After the chain, the window's own record decides.
  return window_.self().visible_;
}

bool Control::acceptsInput() const {
  if (!shown()) return false;
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (c->disabled_) return false;
  }
  // Any disabled control up the chain, or the window itself being disabled, blocks input even when
  // the control is enabled.
  return !window_.self().disabled_;
}

const std::string& Control::caption() const {
  require({Kind::Window, TransLabel, SuperBtn, CheckBox, Label, Button, GroupBox}, "caption");
  return caption_;
}

void Control::setCaption(std::string text) {
  require({Kind::Window, TransLabel, SuperBtn, CheckBox, Label, Button, GroupBox}, "caption");
  caption_ = std::move(text);
  changed(Prop::Caption);
}

const std::string& Control::hint() const {
  require({SuperBtn}, "hint");
  return hint_;
}

void Control::setHint(std::string text) {
  require({SuperBtn}, "hint");
  hint_ = std::move(text);
  changed(Prop::Hint);
}

// The kinds that carry a font and a text colour. ComboBox is added for the font only, so asking a
// ComboBox for its text colour is fatal.
#define KELO_TEXT_KINDS TransLabel, SuperBtn, EditBox, CheckBox, Label, Button, DrawPanel, CartoonBox, RichEdit, GroupBox

const FontSpec& Control::font() const {
  require({KELO_TEXT_KINDS, ComboBox}, "font");
  return font_;
}

void Control::setFont(const FontSpec& font) {
  require({KELO_TEXT_KINDS, ComboBox}, "font");
  font_ = font;
  if (Canvas* c = surface()) c->setFont(font_);
  changed(Prop::Font);
}

void Control::setFontSize(int points) {
  require({KELO_TEXT_KINDS, ComboBox}, "font");
  // Changes only the size and keeps the rest of the font.
  font_.size = points;
  if (Canvas* c = surface()) c->setFont(font_);
  changed(Prop::Font);
}

Colour Control::textColour() const {
  require({KELO_TEXT_KINDS}, "textColour");
  return textColour_;
}

void Control::setTextColour(Colour colour) {
  require({KELO_TEXT_KINDS}, "textColour");
  // Keeps only the low 24 bits. For example, 0xFF123456 is stored as 0x123456; the other colour
  // setters mask the same way.
  textColour_ = colour & 0xFFFFFF;
  if (Canvas* c = surface()) c->setTextColour(textColour_);
  changed(Prop::TextColour);
}

#undef KELO_TEXT_KINDS

Colour Control::backgroundColour() const {
  require({Kind::Window, EditBox, Label, DrawPanel, CartoonBox, RichEdit, CheckBox, GroupBox, PicBox}, "backgroundColour");
  return backgroundColour_;
}

void Control::setBackgroundColour(Colour colour) {
  require({Kind::Window, EditBox, Label, DrawPanel, CartoonBox, RichEdit, CheckBox, GroupBox, PicBox}, "backgroundColour");
  backgroundColour_ = colour & 0xFFFFFF;
  if (Canvas* c = surface()) c->setBackground(backgroundColour_);
  changed(Prop::BackgroundColour);
}

bool Control::checked() const {
  require({CheckBox, SuperBtn}, "checked");
  return checked_;
}

void Control::setChecked(bool value) {
  require({CheckBox, SuperBtn}, "checked");
  if (checked_ == value) return;
  checked_ = value;
  changed(Prop::Checked);
}

bool Control::checkMode() const {
  require({SuperBtn}, "checkMode");
  return checkMode_;
}

void Control::setCheckMode(bool value) {
  require({SuperBtn}, "checkMode");
  checkMode_ = value;
  changed(Prop::Checked);
}

const std::string& Control::content() const {
  require({EditBox, RichEdit}, "content");
  return content_;
}

void Control::setContent(std::string text) {
  require({EditBox, RichEdit}, "content");
  if (content_ == text) return;
  content_ = std::move(text);
  changed(Prop::Content);
  // Only an edit box raises the event, only when the text really changed, and only after the view
  // has been refreshed.
  if (kind_ == EditBox) raiseEvent(ref(), Event::ContentChanged);
}

bool Control::multiLine() const {
  require({EditBox}, "multiLine");
  return multiLine_;
}

bool Control::readOnly() const {
  require({EditBox}, "readOnly");
  return readOnly_;
}

int Control::itemCount() const {
  require({ComboBox}, "items");
  return static_cast<int>(items_.size());
}

int Control::itemValue(int index) const {
  // itemCount requires a ComboBox, so on another kind this is fatal rather than −1.
  if (index < 0 || index >= itemCount()) return -1;
  return items_[static_cast<std::size_t>(index)].value;
}

std::string Control::itemText(int index) const {
  if (index < 0 || index >= itemCount()) return {};
  return items_[static_cast<std::size_t>(index)].text;
}

void Control::addItem(std::string text, int value) {
  require({ComboBox}, "items");
  items_.push_back({std::move(text), value});
  changed(Prop::Items);
}

void Control::clearItems() {
  require({ComboBox}, "items");
  items_.clear();
  currentIndex_ = -1;
  changed(Prop::Items);
}

const std::vector<ComboItem>& Control::items() const {
  require({ComboBox}, "items");
  return items_;
}

int Control::currentIndex() const {
  require({ComboBox}, "currentIndex");
  return currentIndex_;
}

void Control::setCurrentIndex(int index) {
  require({ComboBox}, "currentIndex");
  // −1 is allowed and clears the selection; any other index outside the items is fatal.
  if (index < -1 || index >= static_cast<int>(items_.size())) {
    fatal("组合框“" + name_ + "”的项目索引超出范围：" + std::to_string(index));
  }
  currentIndex_ = index;
  changed(Prop::CurrentIndex);
}

int Control::interval() const {
  require({Timer}, "interval");
  return interval_;
}

void Control::setInterval(int ms) {
  require({Timer}, "interval");
  interval_ = std::max(0, ms);
  // Does not call changed. Instead it reschedules the timer for this window instance with the
  // clamped interval, so 0 is passed on as well.
  services().timers->schedule(ref(), window_.instance(), interval_);
}

int Control::penWidth() const {
  require({DrawPanel, CartoonBox}, "penWidth");
  return penWidth_;
}

void Control::setPenWidth(int width) {
  require({DrawPanel, CartoonBox}, "penWidth");
  // A negative width is stored as 0.
  penWidth_ = std::max(0, width);
  if (Canvas* c = surface()) c->setPenWidth(penWidth_);
  changed(Prop::Pen);
}

Colour Control::penColour() const {
  require({DrawPanel, CartoonBox}, "penColour");
  return penColour_;
}

void Control::setPenColour(Colour colour) {
  require({DrawPanel, CartoonBox}, "penColour");
  penColour_ = colour & 0xFFFFFF;
  if (Canvas* c = surface()) c->setPenColour(penColour_);
  changed(Prop::Pen);
}

int Control::alignMode() const {
  require({Label, TransLabel}, "alignMode");
  return alignMode_;
}

void Control::setAlignMode(int mode) {
  require({Label, TransLabel}, "alignMode");
  alignMode_ = mode;
  changed(Prop::Align);
}

bool Control::highlighted() const {
  require({TransLabel}, "highlighted");
  return highlighted_;
}

void Control::setHighlighted(bool value) {
  require({TransLabel}, "highlighted");
  if (highlighted_ == value) return;
  highlighted_ = value;
  changed(Prop::Highlight);
}

int Control::position() const {
  require({ProcessBar}, "position");
  return position_;
}

void Control::setPosition(int value) {
  require({ProcessBar}, "position");
  position_ = std::clamp(value, minimum_, maximum_);
  changed(Prop::Progress);
}

int Control::minimum() const {
  require({ProcessBar}, "minimum");
  return minimum_;
}

int Control::maximum() const {
  require({ProcessBar}, "maximum");
  return maximum_;
}

void Control::setRange(int minimum, int maximum) {
  require({ProcessBar}, "range");
  minimum_ = minimum;
  // Raises maximum to at least minimum, then pulls the position back into range. For example,
  // position 80 and setRange(0, 50) leave position 50.
  maximum_ = std::max(minimum, maximum);
  position_ = std::clamp(position_, minimum_, maximum_);
  changed(Prop::Progress);
}

int Control::currentPage() const {
  require({PageControl}, "currentPage");
  return currentPage_;
}

void Control::setCurrentPage(int page) {
  require({PageControl}, "currentPage");
  if (page < 0 || page >= pageCount_) {
    fatal("高级选择夹“" + name_ + "”没有第 " + std::to_string(page) + " 页");
  }
  // The range check runs first, so an invalid page is fatal even when it could not match the
  // current one. Choosing the current page again raises no event.
  if (page == currentPage_) return;
  currentPage_ = page;
  changed(Prop::CurrentPage);
  raiseEvent(ref(), Event::SelectionChanged);
}

int Control::pageCount() const {
  require({PageControl}, "pageCount");
  return pageCount_;
}

const PictureBytes& Control::picture() const {
  require({Kind::Window, PicBox, SuperBtn, DrawPanel, CartoonBox, CartoonObject}, "picture");
  return picture_;
}

void Control::setPicture(PictureBytes picture) {
  require({Kind::Window, PicBox, SuperBtn, DrawPanel, CartoonBox, CartoonObject}, "picture");
  picture_ = std::move(picture);
  // Drops the decoded look so look() decodes the new picture.
  look_.reset();
  if (Canvas* c = surface()) c->setBackgroundPicture(loadPicture(picture_.bytes()));
  changed(Prop::Picture);
}

const PictureBytes& Control::hotPicture() const {
  require({SuperBtn}, "hotPicture");
  return hotPicture_;
}

const PictureBytes& Control::disabledPicture() const {
  require({SuperBtn}, "disabledPicture");
  return disabledPicture_;
}

void Control::setFacePictures(PictureBytes normal, PictureBytes hot, PictureBytes disabled) {
  require({SuperBtn}, "picture");
  picture_ = std::move(normal);
  hotPicture_ = std::move(hot);
  disabledPicture_ = std::move(disabled);
  // Sets all three faces and refreshes once. Only SuperBtn is allowed here, and it has no surface
  // to update.
  changed(Prop::Picture);
}

int Control::positionMode() const {
  require({Kind::Window}, "positionMode");
  return positionMode_;
}

void Control::setPositionMode(int mode) {
  require({Kind::Window}, "positionMode");
  positionMode_ = mode;
  changed(Prop::PositionMode);
}

const std::string* Control::handlerFor(Event event, int keyCode) const {
  // A window's own record reads its bindings from the Window, every other control from its own
  // list. The first match wins, and a binding with key 0 matches any key code.
  const std::vector<Binding>& list = kind_ == Kind::Window ? window_.bindings() : bindings_;
  for (const Binding& b : list) {
    if (b.event == event && (b.key == 0 || b.key == keyCode)) return &b.handler;
  }
  return nullptr;
}

void Control::bind(Event event, std::string handler) {
  // Replaces the handler of the first binding for this event, whatever its key. Only when there is
  // none does it append a new binding built from the event and handler alone.
  for (Binding& b : bindings_) {
    if (b.event == event) {
      b.handler = std::move(handler);
      return;
    }
  }
  bindings_.push_back({event, std::move(handler)});
}

// Returns whether the text differed. Unlike setContent, it neither refreshes the view nor raises
// ContentChanged.
bool Control::takeContentFromView(std::string text) {
  if (content_ == text) return false;
  content_ = std::move(text);
  return true;
}

bool Control::takeCheckedFromView(bool value) {
  if (checked_ == value) return false;
  checked_ = value;
  return true;
}

bool Control::takeIndexFromView(int index) {
  // An index outside −1 … count−1, or the one already selected, is ignored and reported as
  // unchanged, instead of being fatal as in setCurrentIndex.
  if (index < -1 || index >= static_cast<int>(items_.size()) || index == currentIndex_) return false;
  currentIndex_ = index;
  return true;
}

// Only left and top are clamped and stored. changed is not called, because the view already sits
// there.
void Control::takePositionFromView(int left, int top) {
  left_ = clampPosition(left);
  top_ = clampPosition(top);
}

// Copies the stored values, including geometry and bindings. It leaves the window, id, kind, name,
// parent, page and view as they were, and calls changed for none of them.
void Control::copyPropertiesFrom(const Control& s) {
  left_ = s.left_;
  top_ = s.top_;
  width_ = s.width_;
  height_ = s.height_;
  tag_ = s.tag_;
  visible_ = s.visible_;
  disabled_ = s.disabled_;
  cursor_ = s.cursor_;
  caption_ = s.caption_;
  hint_ = s.hint_;
  content_ = s.content_;
  font_ = s.font_;
  textColour_ = s.textColour_;
  backgroundColour_ = s.backgroundColour_;
  checked_ = s.checked_;
  checkMode_ = s.checkMode_;
  multiLine_ = s.multiLine_;
  readOnly_ = s.readOnly_;
  items_ = s.items_;
  currentIndex_ = s.currentIndex_;
  interval_ = s.interval_;
  penWidth_ = s.penWidth_;
  penColour_ = s.penColour_;
  alignMode_ = s.alignMode_;
  highlighted_ = s.highlighted_;
  position_ = s.position_;
  minimum_ = s.minimum_;
  maximum_ = s.maximum_;
  currentPage_ = s.currentPage_;
  pageCount_ = s.pageCount_;
  picture_ = s.picture_;
  hotPicture_ = s.hotPicture_;
  disabledPicture_ = s.disabledPicture_;
  positionMode_ = s.positionMode_;
  bindings_ = s.bindings_;
  // Builds a fresh canvas or stage from the copied values, so the source control's drawing is not
  // carried over.
  setUpSurface();
}

}  // namespace ui
