#pragma once

#include <string>

#include "content/sequence.h"
#include "media/clip.h"

namespace reader {

// The hotspot exercises' state: one instance, fresh with every main window.
struct HotspotExercise {
  // true: 找一找 runs (or ran last); false: 练一练. Decides which click handler judges a click.
  bool findMode = false;
  // The targets not yet found: a copy of pageChinese at the start, shrinking with every hit.
  content::Seq<std::string> targets = content::Seq<std::string>{}.named("targets");
  // 练一练 only: the recordings of `targets`, entry by entry.
  content::Seq<media::Clip> targetClips = content::Seq<media::Clip>{}.named("targetClips");
  // The rectangles of the hotspots not yet found, parallel to `targets`. Only their count is
  // used: it must match the targets', or the page's labels and texts disagree.
  content::Seq<int> labelLeft = content::Seq<int>{}.named("labelLeft");
  content::Seq<int> labelRight = content::Seq<int>{}.named("labelRight");
  content::Seq<int> labelTop = content::Seq<int>{}.named("labelTop");
  content::Seq<int> labelBottom = content::Seq<int>{}.named("labelBottom");
  // Every hotspot rectangle of the page, entry j for pair j; never shrinks while an exercise
  // runs, so a text asked again is still found at each of its places.
  content::Seq<int> allLeft = content::Seq<int>{}.named("allLeft");
  content::Seq<int> allRight = content::Seq<int>{}.named("allRight");
  content::Seq<int> allTop = content::Seq<int>{}.named("allTop");
  content::Seq<int> allBottom = content::Seq<int>{}.named("allBottom");
  // Index of the target asked, into `targets`.
  int current = 0;
  // The pairs j of the page whose Chinese text equals the target's: each of them counts as right.
  content::Seq<int> candidates = content::Seq<int>{}.named("candidates");
};

HotspotExercise& hotspotExercise();

}  // namespace reader
