/*
 * Turns the content catalogue's page records into control designs appended to the main window's
 * design, each a child of the page picture named by its pictureName. onPage copies kind, name,
 * parent and rectangle; hotspot and overlay add cursor, tag, picture or disabled flag and bind
 * each event to a handler name. ensurePageControls guards the append so that it happens once
 * however often the main window is opened.
 */
#include "app/page_controls.h"

#include <string>

#include "app/shell_names.h"
#include "ui/picture_bytes.h"

namespace app {
namespace {

constexpr const char* kListenPicture = "assets/pictures/listen.jpg";

ui::ControlDesign onPage(ui::Kind kind, const std::string& name, const std::string& page, content::Rect r) {
  ui::ControlDesign d;
  d.kind = kind;
  d.name = name;
  d.parent = page;
  d.left = r.left;
  d.top = r.top;
  d.width = r.width;
  d.height = r.height;
  return d;
}

ui::ControlDesign hotspot(const content::HotspotLabel& h, const std::string& page) {
  ui::ControlDesign d = onPage(ui::Kind::TransLabel, h.name, page, h.rect);
  d.tag = h.tag;
  d.cursor = ui::Cursor::Hand;
  // Shown only in the designer; the layout clears every transparent label's caption.
  d.caption = std::to_string(h.hotspotNumber);
  d.bind(ui::Event::MouseDown, "onHotspotClick");
  return d;
}

ui::ControlDesign overlay(const content::OverlayControl& o, const std::string& page) {
  switch (o.kind) {
    case content::OverlayKind::Catcher: {
      ui::ControlDesign d = onPage(ui::Kind::TransLabel, o.name, page, o.rect);
      // Disabled until an exercise runs, so clicks reach the hotspots beneath.
      d.disabled = true;
      d.bind(ui::Event::MouseDown, "onExerciseClick");
      return d;
    }
    case content::OverlayKind::TickBox: {
      ui::ControlDesign d = onPage(ui::Kind::CheckBox, o.name, page, o.rect);
      d.bind(ui::Event::Clicked, "checkTickBox");
      return d;
    }
    case content::OverlayKind::AnswerBox: {
      ui::ControlDesign d = onPage(ui::Kind::EditBox, o.name, page, o.rect);
      d.bind(ui::Event::ContentChanged, "checkTypedAnswer");
      return d;
    }
    case content::OverlayKind::ListenIcon: {
      ui::ControlDesign d = onPage(ui::Kind::PicBox, o.name, page, o.rect);
      d.picture = kListenPicture;
      d.cursor = ui::Cursor::Hand;
      return d;
    }
  }
  // Reached only for a kind outside the four cases; the caller then adds a default design.
  return {};
}

}  // namespace

void appendPageControls(ui::WindowDesign& mainWindow, const content::Catalogue& catalogue) {
  for (const content::PageRecord& page : catalogue.pages()) {
    for (const content::HotspotLabel& h : page.hotspots) mainWindow.add(hotspot(h, page.pictureName));
    // The catcher goes last: once an exercise enables it, it lies over everything on its page.
    for (bool catchers : {false, true}) {
      for (const content::OverlayControl& o : page.overlays) {
        if ((o.kind == content::OverlayKind::Catcher) == catchers) mainWindow.add(overlay(o, page.pictureName));
      }
    }
  }
}

void ensurePageControls() {
  ui::WindowDesign& design = ui::design(names::kMainWindow);
  const content::Catalogue& catalogue = content::catalogue();
  const auto& first = catalogue.page(0).hotspots;
  // Page 0's first hotspot stands for the whole set: when it is already in the design, an earlier
  // start click has appended them and a second append is skipped.
  if (!first.empty() && design.find(first.front().name) != nullptr) return;
  appendPageControls(design, catalogue);
}

}  // namespace app
