#pragma once

// The constant catalogue of the book: 37 pages, their hotspots and other controls, texts, clips and
// pictures, and the sections of the section selector. Built once, on first use, from the embedded
// page files; clips and pictures are views into the embedded bytes (nothing is decoded or copied).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/bilingual.h"
#include "content/media_roles.h"
#include "content/page_source.h"
#include "content/sequence.h"
#include "media/clip.h"

namespace content {

inline constexpr int pageCount = 37;      // tab pages 0–36
inline constexpr int lastTextPage = 33;   // pages 0–33 carry a text block and a clip list
inline constexpr int firstWordListPage = 34;
inline constexpr int lastSpreadPage = 35;
inline constexpr int trainerPage = 36;
inline constexpr int unitCount = 6;

using Rect = SourceRect;
using PictureBytes = std::span<const std::uint8_t>;  // encoded JPEG, PNG or GIF; empty = none

struct HotspotLabel {
  std::string pageNumber;   // "二", "四", "6" … "70", "74"
  int hotspotNumber = 0;    // 1 … hotspotCount
  Rect rect;                // design pixels on the 800 × 540 page picture
  std::string tag;          // the page's number in digits; empty on page 34
  media::Clip ownClip;      // pages 34–35 only
  std::string name;         // "透明标签页" + pageNumber + "_" + hotspotNumber
};

enum class OverlayKind {
  Catcher,     // "透明标签练一练是否错误": the practice exercise's click catcher
  TickBox,     // "选择框打钩"
  AnswerBox,   // "编辑框"
  ListenIcon,  // "图片框听录音s"
};

// A control on a page picture other than a hotspot.
struct OverlayControl {
  OverlayKind kind = OverlayKind::Catcher;
  std::string name;
  Rect rect;
};

struct PageRecord {
  std::string pageTitle;    // "2" … "72", "背单词"
  std::string pictureName;  // the picture box's name
  PictureBytes picture;
  int hotspotCount = 0;
  BilingualBlock textBlock;     // pages 0–33: pair n belongs to hotspot n
  Seq<media::Clip> clipList;    // pages 0–33: clip n plays for hotspot n
  std::vector<HotspotLabel> hotspots;
  std::vector<OverlayControl> overlays;
  std::string background;   // the spread's paper colour "#rrggbb", if the page file sets one
};

struct SectionEntry {
  std::string itemText;
  int itemData = 0;
  int firstPage = 0;
};

// How the catalogue finds an embedded file; the program passes content::asset.
using AssetLookup = std::function<std::span<const std::uint8_t>(std::string_view name)>;

class Catalogue {
 public:
  // Reads the page files "source/pages/pNN.txt" through `lookup`. A missing page file gives a page
  // without hotspots and a missing clip or picture an empty one; a malformed page file is a fatal
  // error naming the file and line.
  explicit Catalogue(const AssetLookup& lookup);

  const PageRecord& page(int pageIndex) const;  // 0–36, anything else is fatal
  const std::vector<PageRecord>& pages() const { return pages_; }

  const std::vector<SectionEntry>& sections() const;
  // The first page of the section with that item data; no page for anything but 1–9.
  std::optional<int> sectionFirstPage(int itemData) const;

  // Unit 1–6: clip i speaks word i of the unit's word list; anything else is fatal.
  const Seq<media::Clip>& unitClips(int unit) const;

  media::Clip clip(ClipRole role) const;
  PictureBytes picture(PictureRole role) const;

  // Every asset name the catalogue refers to, for the checks of the built-in content.
  const std::vector<std::string>& clipAssets() const { return clipAssets_; }
  const std::vector<std::string>& pictureAssets() const { return pictureAssets_; }

 private:
  friend class CatalogueBuilder;

  std::vector<PageRecord> pages_;
  std::vector<Seq<media::Clip>> unitClips_;
  std::vector<media::Clip> roleClips_;
  std::vector<PictureBytes> rolePictures_;
  std::vector<std::string> clipAssets_;
  std::vector<std::string> pictureAssets_;
};

// The program's catalogue, built from the embedded files on first use.
const Catalogue& catalogue();

// "source/pages/pNN.txt"
std::string pageSourceAsset(int pageIndex);

// The name parts of a page: "二", "四", … "70", "74" and the hotspots' tag ("" on page 34).
std::string pageNumberText(int pageIndex);
std::string pageTag(int pageIndex);

}  // namespace content
