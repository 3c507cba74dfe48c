#pragma once

// The working copies of the page shown: replaced as a whole at every page change. The page viewer
// owns the one instance the program uses.

#include <string>

#include "content/sequence.h"
#include "media/clip.h"

namespace content {

class Catalogue;

struct PageArrays {
  PageArrays();

  Seq<media::Clip> pageClips;     // element n plays for hotspot n
  Seq<std::string> pageEnglish;
  Seq<std::string> pageChinese;   // element n is the caption of hotspot n
  Seq<media::Clip> gameClips;     // what the game windows play

  // Empties pageClips, pageEnglish and pageChinese (gameClips stays until the next load).
  void emptyPage();

  // Pages 0–33: the page's texts and clips; other pages load nothing. gameClips then copies
  // pageClips, whatever it holds.
  void load(int pageIndex, const Catalogue& from);
};

}  // namespace content
