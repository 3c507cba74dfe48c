/*
 * Fills the page viewer's working arrays from the catalogue at a page change.
 */
#include "content/page_arrays.h"

#include "content/catalogue.h"
#include "content/word_lists.h"

namespace content {

PageArrays::PageArrays() {
  // These names appear in the message of a bad index.
  pageClips.named("pageClips");
  pageEnglish.named("pageEnglish");
  pageChinese.named("pageChinese");
  gameClips.named("gameClips");
}

void PageArrays::emptyPage() {
  pageClips.clear();
  pageEnglish.clear();
  pageChinese.clear();
}

void PageArrays::load(int pageIndex, const Catalogue& from) {
  if (pageIndex >= 0 && pageIndex <= lastTextPage) {
    Pairs text = splitPairs(from.page(pageIndex).textBlock);
    pageEnglish.replace(std::move(text.english));
    pageChinese.replace(std::move(text.chinese));
    pageClips.replace(from.page(pageIndex).clipList);
  }
  // Outside pages 0–33 pageClips keeps what it held, so gameClips gets the previous page's clips
  // unless emptyPage ran first.
  gameClips.replace(pageClips);
}

}  // namespace content
