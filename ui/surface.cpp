/*
 * Carries out drawing and object operations on controls given by reference. Each one first checks
 * the control's kind through ofKind, which ends the program with a message naming the control, its
 * kind and the operation when the kind is not allowed. Plain drawing goes straight to the
 * control's canvas. Object operations go through a StageChange, whose destructor asks the control
 * to redraw once the stage call has returned.
 */
#include "ui/surface.h"

#include "ui/animation/stage.h"
#include "ui/drawing/canvas.h"
#include "ui/fatal.h"
#include "ui/windows.h"

namespace ui {
namespace {

// Takes the kinds allowed for this operation; the first match returns the control, and no match
// never returns because fatal ends the program.
Control& ofKind(ControlRef ref, std::initializer_list<Kind> kinds, std::string_view operation) {
  Control& c = control(ref);
  for (Kind k : kinds) {
    if (c.kind() == k) return c;
  }
  fatal("组件“" + c.name() + "”(" + std::string(kindName(c.kind())) + ")不能" + std::string(operation));
}

Canvas& panel(ControlRef ref, std::string_view operation) {
  return ofKind(ref, {Kind::DrawPanel}, operation).canvas();
}

Canvas& anySurface(ControlRef ref, std::string_view operation) {
  return ofKind(ref, {Kind::DrawPanel, Kind::CartoonBox}, operation).canvas();
}

// Objects are not part of the canvas, so the view is told of their changes here.
class StageChange {
 public:
  // The kind is checked on construction, so a wrong control fails before the stage is touched.
  StageChange(ControlRef ref, std::string_view operation) : control_(ofKind(ref, {Kind::CartoonBox}, operation)) {}
  // Runs on every return, whether or not the stage accepted the change.
  ~StageChange() { control_.redraw(); }
  StageChange(const StageChange&) = delete;
  StageChange& operator=(const StageChange&) = delete;
  Stage& stage() { return control_.stage(); }

 private:
  Control& control_;
};

}  // namespace

void clear(ControlRef surface) { anySurface(surface, "清除").clear(); }

void clear(ControlRef surface, int left, int top, int width, int height) {
  anySurface(surface, "清除").clear(left, top, width, height);
}

void drawLine(ControlRef p, int x1, int y1, int x2, int y2) { panel(p, "画直线").drawLine(x1, y1, x2, y2); }

void drawPicture(ControlRef p, const Picture& picture, int x, int y, int width, int height, int mode) {
  panel(p, "画图片").drawPicture(picture, x, y, width, height, mode);
}

void setWritePosition(ControlRef p, int x, int y) { panel(p, "置写出位置").setWritePosition(x, y); }

void writeTexts(ControlRef p, const std::vector<std::string>& values) { panel(p, "写出").write(values); }

void writeTextsAt(ControlRef surface, int x, int y, const std::vector<std::string>& values) {
  anySurface(surface, "定位写出").writeAt(x, y, values);
}

int textWidth(ControlRef surface, std::string_view text) { return anySurface(surface, "取宽度").textWidth(text); }

int createObject(ControlRef b, ControlRef templateObject, int x, int y) {
  StageChange change(b, "创建物体");
  // The box is checked before the template, so a wrong box is the one reported when both are
  // wrong.
  Control& look = ofKind(templateObject, {Kind::CartoonObject}, "作为物体模板");
  return change.stage().createObject(look.look(), x, y);
}

int copyObject(ControlRef b, int objectId, int x, int y) {
  StageChange change(b, "复制物体");
  return change.stage().copyObject(objectId, x, y);
}

bool moveObject(ControlRef b, int objectId, double rate1, double rate2, const std::vector<int>& path, bool final) {
  StageChange change(b, "移动物体");
  return change.stage().moveObject(objectId, rate1, rate2, path, final);
}

}  // namespace ui
