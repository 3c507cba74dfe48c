/*
 * Keeps ordered lists of named callbacks, plus the three lists the reader uses. The page-turn and
 * section-change lists live in the page viewer's shared state. The window-start list lives in a
 * function-local static. add replaces a step in place when its name is present, remove drops every
 * entry with that name, and run calls the steps present when it starts.
 */
#include "reader/page_change_steps.h"

#include <algorithm>

#include "reader/page_viewer_state.h"

namespace reader {

void PageChangeSteps::add(std::string name, PageStep step) {
  // A match keeps its index, so re-adding a name swaps only the callable and not when it runs.
  auto same = std::find_if(steps_.begin(), steps_.end(),
                           [&](const auto& entry) { return entry.first == name; });
  if (same != steps_.end()) {
    same->second = std::move(step);
  } else {
    steps_.emplace_back(std::move(name), std::move(step));
  }
}

void PageChangeSteps::remove(std::string_view name) {
  std::erase_if(steps_, [&](const auto& entry) { return entry.first == name; });
}

void PageChangeSteps::run() const {
  const std::size_t count = steps_.size();
  // count is taken before the loop, so entries appended during the run wait for the next run. The
  // second bound stops the loop if a step shrinks the list.
  for (std::size_t i = 0; i < count && i < steps_.size(); ++i) {
    // A copy and not a reference: an append can reallocate the vector and leave a reference to its
    // element dangling.
    PageStep step = steps_[i].second;  // the step may add to this list
    // An empty std::function is skipped rather than called, which would throw bad_function_call.
    if (step) step();
  }
}

std::vector<std::string> PageChangeSteps::names() const {
  std::vector<std::string> result;
  result.reserve(steps_.size());
  for (const auto& entry : steps_) result.push_back(entry.first);
  return result;
}

void addPageTurnStep(std::string name, PageStep step) {
  pageViewer().pageTurnSteps.add(std::move(name), std::move(step));
}

void addSectionChangeStep(std::string name, PageStep step) {
  pageViewer().sectionChangeSteps.add(std::move(name), std::move(step));
}

namespace {

// Not part of the page viewer's state: its start step resets that state.
PageChangeSteps& windowStartSteps() {
  // Built on first use, so steps can be added before any window exists.
  static PageChangeSteps steps;
  return steps;
}

}  // namespace

void addWindowStartStep(std::string name, PageStep step) { windowStartSteps().add(std::move(name), std::move(step)); }

void removeWindowStartStep(std::string_view name) { windowStartSteps().remove(name); }

std::vector<std::string> windowStartStepNames() { return windowStartSteps().names(); }

void runWindowStartSteps() { windowStartSteps().run(); }

}  // namespace reader
