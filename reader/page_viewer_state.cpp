/*
 * Holds the single page-viewer state, built on first call and shared by every caller.
 */
#include "reader/page_viewer_state.h"

namespace reader {

PageViewerState& pageViewer() {
  static PageViewerState state;
  return state;
}

}  // namespace reader
