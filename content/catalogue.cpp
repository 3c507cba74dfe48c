/*
 * Builds the read-only catalogue once from an asset lookup. CatalogueBuilder fills the Catalogue's
 * vectors in a fixed order: every page, then one clip sequence per unit, then a clip for each clip
 * role and a picture for each picture role. Every clip and picture name it requests is also
 * recorded in clipAssets_ or pictureAssets_. Building a page parses its source, turns each hotspot
 * into a label with a clip and adds the overlays. catalogue() builds the single instance over the
 * embedded assets on its first call.
 */
#include "content/catalogue.h"

#include <array>

#include "content/assets.h"
#include "content/clip_names.h"
#include "content/failure.h"
#include "content/word_lists.h"

namespace content {

namespace {

// The first four pages use these fixed names, which do not follow the index + 1 rule used for the
// later pages.
const std::array<std::string_view, 4> firstPictureNames = {"图片框底图2", "图片框底图4", "图片框底图1", "图片框底图3"};

// Gives the trainer page "背单词"; any other page gets its book page number, 2 × (index + 1), so
// index 3 gives "8".
std::string pageTitle(int pageIndex) {
  return pageIndex == trainerPage ? "背单词" : std::to_string(2 * (pageIndex + 1));
}

// Index 10, for example, is neither one of the first four nor the trainer page, so it gives
// "图片框底图11".
std::string pictureName(int pageIndex) {
  if (pageIndex < static_cast<int>(firstPictureNames.size())) {
    return std::string(firstPictureNames[static_cast<std::size_t>(pageIndex)]);
  }
  if (pageIndex == trainerPage) return "图片框底图背单词";
  return "图片框底图" + std::to_string(pageIndex + 1);
}

// The catchers, tick boxes, answer boxes and listen icons carry the book page number in digits.
std::string overlayName(std::string_view prefix, int pageIndex, int n) {
  // For example, prefix "编辑框", page index 2 and n = 3 give "编辑框6_3".
  return std::string(prefix) + std::to_string(2 * (pageIndex + 1)) + "_" + std::to_string(n);
}

std::string_view textOf(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// Pads to two digits: index 7 gives "source/pages/p07.txt", and index 12 gives
// "source/pages/p12.txt".
std::string pageSourceAsset(int pageIndex) {
  const std::string digits = std::to_string(pageIndex);
  return "source/pages/p" + std::string(digits.size() < 2 ? "0" : "") + digits + ".txt";
}

// This text becomes part of each hotspot label's name: pages 0 and 1 use Chinese numerals, and the
// last spread page is fixed at "74" instead of 2 × (index + 1).
std::string pageNumberText(int pageIndex) {
  if (pageIndex == 0) return "二";
  if (pageIndex == 1) return "四";
  if (pageIndex == lastSpreadPage) return "74";
  return std::to_string(2 * (pageIndex + 1));
}

// The first word-list page is checked first, so it gets an empty tag even if it is also the last
// spread page.
std::string pageTag(int pageIndex) {
  if (pageIndex == firstWordListPage) return "";
  if (pageIndex == lastSpreadPage) return "74";
  return std::to_string(2 * (pageIndex + 1));
}

// Fills a Catalogue; keeps the lookup only while building.
class CatalogueBuilder {
 public:
  CatalogueBuilder(Catalogue& catalogue, const AssetLookup& lookup) : c_(catalogue), lookup_(lookup) {}

  // The order of these loops is the order in which names enter clipAssets_ and pictureAssets_:
  // page assets first, then unit words, then roles.
  void build() {
    for (int k = 0; k < pageCount; ++k) c_.pages_.push_back(page(k));
    for (int unit = 1; unit <= unitCount; ++unit) {
      Seq<media::Clip> clips;
      clips.named("unitClips");
      // One clip for each English word of the unit, looked up under the name clipAssetName derives
      // from that word.
      for (const std::string& word : unitWordPairs(unit).english) clips.append(clip(clipAssetName(word)));
      c_.unitClips_.push_back(std::move(clips));
    }
    // Each role's clip is stored at the role's numeric value, which is how clip(role) below can
    // index roleClips_ directly.
    for (int r = 0; r < clipRoleCount; ++r) c_.roleClips_.push_back(clip(clipRoleAsset(static_cast<ClipRole>(r))));
    for (int r = 0; r < pictureRoleCount; ++r) {
      c_.rolePictures_.push_back(picture(std::string(pictureRoleAsset(static_cast<PictureRole>(r)))));
    }
  }

 private:
  // The name is recorded before the lookup, so it is listed even when the lookup finds nothing.
  media::Clip clip(const std::string& name) {
    c_.clipAssets_.push_back(name);
    return lookup_(name);
  }

  PictureBytes picture(const std::string& name) {
    c_.pictureAssets_.push_back(name);
    return lookup_(name);
  }

  PageRecord page(int k) {
    PageRecord record;
    record.pageTitle = pageTitle(k);
    record.pictureName = pictureName(k);
    record.clipList.named("clipList");
    // The trainer page gets only its background picture: no hotspots, text block, clips or
    // overlays.
    if (k == trainerPage) {
      record.picture = picture(std::string(pictureRoleAsset(PictureRole::TrainerBackground)));
      return record;
    }
    record.picture = picture(spreadAsset(k));

    const SourcePage source = parse(k);
    record.hotspotCount = static_cast<int>(source.hotspots.size());
    record.background = source.background;
    Pairs pairs;
    for (const SourceHotspot& spot : source.hotspots) {
      HotspotLabel label;
      label.pageNumber = pageNumberText(k);
      label.hotspotNumber = spot.number;
      label.rect = spot.rect;
      label.tag = pageTag(k);
      label.name = "透明标签页" + label.pageNumber + "_" + std::to_string(spot.number);
      // Each hotspot's clip is looked up and recorded. On text pages it joins the page's clipList
      // in hotspot order, matching the English and Chinese lines; on later pages the label keeps
      // it instead.
      const media::Clip spoken = clip(clipAssetName(spot.spokenText()));
      if (k <= lastTextPage) {
        pairs.english.append(spot.english);
        pairs.chinese.append(spot.chinese);
        record.clipList.append(spoken);
      } else {
        label.ownClip = spoken;
      }
      record.hotspots.push_back(std::move(label));
    }
    // Both sides gain one line per hotspot, so their counts always match when they are joined.
    if (k <= lastTextPage) record.textBlock = joinPairs(pairs);
    addOverlays(record, source, k);
    return record;
  }

  // A PageSourceError is reported through fail, with the asset's name put in front of its message.
  SourcePage parse(int k) {
    const std::string name = pageSourceAsset(k);
    try {
      return parsePageSource(textOf(lookup_(name)));
    } catch (const PageSourceError& e) {
      fail(name + " " + e.what());
    }
  }

  // Numbering restarts at 1 for each kind of overlay. Catchers and listen icons are 20 × 20, tick
  // boxes 15 × 16, and answer boxes square with their source size.
  static void addOverlays(PageRecord& record, const SourcePage& source, int k) {
    if (source.catcher) {
      record.overlays.push_back({OverlayKind::Catcher, overlayName("透明标签练一练是否错误", k, 1),
                                 {source.catcher->left, source.catcher->top, 20, 20}});
    }
    int n = 0;
    for (const SourcePoint& at : source.ticks) {
      record.overlays.push_back({OverlayKind::TickBox, overlayName("选择框打钩", k, ++n), {at.left, at.top, 15, 16}});
    }
    n = 0;
    for (const SourceAnswer& at : source.answers) {
      record.overlays.push_back(
          {OverlayKind::AnswerBox, overlayName("编辑框", k, ++n), {at.left, at.top, at.size, at.size}});
    }
    n = 0;
    for (const SourcePoint& at : source.listenIcons) {
      record.overlays.push_back(
          {OverlayKind::ListenIcon, overlayName("图片框听录音s", k, ++n), {at.left, at.top, 20, 20}});
    }
  }

  Catalogue& c_;
  const AssetLookup& lookup_;
};

Catalogue::Catalogue(const AssetLookup& lookup) { CatalogueBuilder(*this, lookup).build(); }

// Checks the range before indexing pages_, so a bad index reaches fail instead of reading out of
// bounds.
const PageRecord& Catalogue::page(int pageIndex) const {
  if (pageIndex < 0 || pageIndex >= pageCount) {
    fail("page index " + std::to_string(pageIndex) + " is outside 0 … " + std::to_string(pageCount - 1));
  }
  return pages_[static_cast<std::size_t>(pageIndex)];
}

const std::vector<SectionEntry>& Catalogue::sections() const {
  static const std::vector<SectionEntry> table = {
      {"Unit 1", 1, 0},     {"Unit 2", 2, 5},  {"Unit 3", 3, 10}, {"Recycle 1", 4, 15},  {"Unit 4", 5, 17},
      {"Unit 5", 6, 22},    {"Unit 6", 7, 27}, {"Recycle 2", 8, 32}, {"单词表", 9, 34},
  };
  return table;
}

// A linear scan through the nine entries; the first matching itemData wins, and an unknown value
// gives nullopt.
std::optional<int> Catalogue::sectionFirstPage(int itemData) const {
  for (const SectionEntry& s : sections()) {
    if (s.itemData == itemData) return s.firstPage;
  }
  return std::nullopt;
}

const Seq<media::Clip>& Catalogue::unitClips(int unit) const {
  if (unit < 1 || unit > unitCount) fail("unit " + std::to_string(unit) + " is outside 1 … 6");
  return unitClips_[static_cast<std::size_t>(unit - 1)];
}

// The role's numeric value is used as the index directly, with no range check.
media::Clip Catalogue::clip(ClipRole role) const { return roleClips_[static_cast<std::size_t>(role)]; }

PictureBytes Catalogue::picture(PictureRole role) const { return rolePictures_[static_cast<std::size_t>(role)]; }

const Catalogue& catalogue() {
  // Built on the first call; C++ makes concurrent first calls wait for that single construction,
  // and later calls return the same instance.
  static const Catalogue built([](std::string_view name) { return asset(name); });
  return built;
}

}  // namespace content
