#include "reader/page_viewer.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/catalogue.h"
#include "reader/caption_placement.h"
#include "reader/continuous_reading.h"
#include "reader/main_window_controls.h"
#include "reader/main_window_names.h"
#include "reader/page_viewer_state.h"
#include "ui/dispatch.h"
#include "ui/fatal.h"
#include "ui/services.h"
#include "ui/windows.h"

namespace reader {
namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kFillScreen = 3;

struct HotspotEntry {
  int page = 0;
  int number = 0;
  media::Clip ownClip;
};

// Every hotspot label of the book by its name, e.g. "透明标签页24_18" → page 11, hotspot 18.
// The keys view the catalogue's names, which live for the whole run.
const std::unordered_map<std::string_view, HotspotEntry>& hotspotsByName() {
  static const auto table = [] {
    std::unordered_map<std::string_view, HotspotEntry> byName;
    const content::Catalogue& book = content::catalogue();
    for (int page = 0; page <= content::lastSpreadPage; ++page) {
      for (const content::HotspotLabel& label : book.page(page).hotspots) {
        byName.emplace(label.name, HotspotEntry{page, label.hotspotNumber, label.ownClip});
      }
    }
    return byName;
  }();
  return table;
}

// The arrays hold one element per hotspot of the page shown; anything else is a programming
// error, reported instead of reading past the end.
void requireElement(int number, const content::Seq<media::Clip>& clips,
                    const content::Seq<std::string>& chinese) {
  if (number < 1 || number > clips.size() || number > chinese.size()) {
    ui::fatal("热点 " + std::to_string(number) + " 超出本页的录音或翻译（pageClips " +
              std::to_string(clips.size()) + " 个，pageChinese " +
              std::to_string(chinese.size()) + " 个）");
  }
}

}  // namespace

void onHotspotClick() {
  // The sentence clicked is read instead of the page: the pupil has taken over.
  stopContinuousReading();
  const ui::Control& clicked = ui::control(ui::eventSource());
  const auto& table = hotspotsByName();
  const auto found = table.find(clicked.name());
  if (found == table.end()) ui::fatal("“" + clicked.name() + "”不是书页上的热点");
  const HotspotEntry& hotspot = found->second;

  if (hotspot.page > content::lastTextPage) {
    // The word list: each word has its own recording and no caption.
    playHotspot(hotspot.ownClip, "");
    return;
  }
  const content::PageArrays& arrays = pageViewer().arrays;
  requireElement(hotspot.number, arrays.pageClips, arrays.pageChinese);
  playHotspot(arrays.pageClips[hotspot.number], arrays.pageChinese[hotspot.number]);
}

void playHotspot(media::Clip clip, std::string_view text) {
  ui::stopAllClips();
  ui::playClip(clip, false);
  showCaptionBeside(ui::control(ui::eventSource()), text);
}

namespace {

std::function<bool()>& fullScreenQuery() {
  static std::function<bool()> query;
  return query;
}

}  // namespace

void setFullScreenQuery(std::function<bool()> isFullScreen) { fullScreenQuery() = std::move(isFullScreen); }

void showCaptionBeside(const ui::Control& hotspot, std::string_view text) {
  const ui::WindowId window = mainWindow();
  int areaWidth = kWindowWidth;
  int areaHeight = kWindowHeight;
  if (fullScreenQuery() && fullScreenQuery()()) {
    areaWidth = ui::screenWidth();
    areaHeight = ui::screenHeight();
    ui::control(ui::windowRef(window)).setPositionMode(kFillScreen);
  }
  ui::Control& caption = ui::control(ui::findControlByTag(window, names::kCaptionTag));
  const CaptionPlacement placed =
      placeCaption(text, hotspot.left(), hotspot.top(), areaWidth, areaHeight);
  caption.setAlignMode(placed.alignMode);
  caption.setFontSize(kCaptionFontSize);
  caption.setGeometry(placed.left, placed.top, placed.width, placed.height);
  caption.setCaption(std::string(text));
  caption.setVisible(text != "$" && pageViewer().translationOn != 0);
}

}  // namespace reader
