#pragma once

#include "content/page_arrays.h"
#include "reader/page_change_steps.h"

namespace reader {

// The page viewer's globals. They outlive every MainWindow; startPageViewer resets them at
// each creation of the window.
struct PageViewerState {
  // The page last chosen with the page buttons or the section selector, 0–35. The word trainer
  // shows page 36 without changing it, and returns here.
  int currentPageIndex = 0;
  // 1: hotspot clicks show their caption. Kept in step with the translation button.
  int translationOn = 0;
  // pageClips, pageEnglish, pageChinese, gameClips of the page shown, replaced as a whole.
  content::PageArrays arrays;
  PageChangeSteps pageTurnSteps;
  PageChangeSteps sectionChangeSteps;
};

PageViewerState& pageViewer();

}  // namespace reader
