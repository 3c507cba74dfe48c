/*
 * Translates control kinds to and from their Chinese and code names through one constant table,
 * and says which kinds hold children.
 */
#include "ui/kind.h"

#include <array>

namespace ui {
namespace {

struct KindNames {
  Kind kind;
  std::string_view chinese;
  std::string_view code;
};

// One entry per Kind, in enum order. entry() indexes the table by the enum value, so reordering
// either the table or the enum breaks every name lookup.
constexpr std::array kKinds{
    KindNames{Kind::Window, "窗口", "Window"},
    KindNames{Kind::TransLabel, "透明标签", "TransLabel"},
    KindNames{Kind::SuperBtn, "超级按钮", "SuperBtn"},
    KindNames{Kind::PicBox, "图片框", "PicBox"},
    KindNames{Kind::EditBox, "编辑框", "EditBox"},
    KindNames{Kind::CheckBox, "选择框", "CheckBox"},
    KindNames{Kind::Timer, "时钟", "Timer"},
    KindNames{Kind::ComboBox, "组合框", "ComboBox"},
    KindNames{Kind::DrawPanel, "画板", "DrawPanel"},
    KindNames{Kind::GroupBox, "分组框", "GroupBox"},
    KindNames{Kind::Label, "标签", "Label"},
    KindNames{Kind::Button, "按钮", "Button"},
    KindNames{Kind::ProcessBar, "进度条", "ProcessBar"},
    KindNames{Kind::RichEdit, "超级编辑框", "RichEdit"},
    KindNames{Kind::CartoonBox, "动画框", "CartoonBox"},
    KindNames{Kind::CartoonObject, "动画物体", "CartoonObject"},
    KindNames{Kind::PageControl, "高级选择夹", "PageControl"},
};

// No range check: only a declared Kind may be passed.
const KindNames& entry(Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

std::string_view kindName(Kind kind) { return entry(kind).chinese; }
std::string_view kindCodeName(Kind kind) { return entry(kind).code; }

// Linear search by exact byte comparison, so the UTF-8 spelling must match; an unknown name gives
// nullopt.
std::optional<Kind> kindFromName(std::string_view chineseName) {
  for (const auto& k : kKinds) {
    if (k.chinese == chineseName) return k.kind;
  }
  return std::nullopt;
}

// The same search by code name, e.g. "TransLabel", which is case-sensitive.
std::optional<Kind> kindFromCodeName(std::string_view codeName) {
  for (const auto& k : kKinds) {
    if (k.code == codeName) return k.kind;
  }
  return std::nullopt;
}

// Five kinds are containers; every other kind returns false, CartoonObject included.
bool isContainer(Kind kind) {
  return kind == Kind::Window || kind == Kind::PicBox || kind == Kind::GroupBox ||
         kind == Kind::PageControl || kind == Kind::CartoonBox;
}

}  // namespace ui
