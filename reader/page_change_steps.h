#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reader {

using PageStep = std::function<void()>;

// An ordered list of named steps that other modules hook into the page viewer's page changes
// (hiding the answer marks, resetting an exercise). Steps run in the order they were added.
class PageChangeSteps {
 public:
  // A name added again keeps its place and gets the new step, so installing a module twice
  // never runs its step twice.
  void add(std::string name, PageStep step);
  void remove(std::string_view name);
  // A step added while the list runs waits for the next run.
  void run() const;
  std::vector<std::string> names() const;

 private:
  std::vector<std::pair<std::string, PageStep>> steps_;
};

// Run by nextPage and previousPage before the page is emptied.
void addPageTurnStep(std::string name, PageStep step);
// Run by chooseSection after the page is emptied.
void addSectionChangeStep(std::string name, PageStep step);

// Steps that the reader, the word trainer and the exercises run at the very start of every main
// window's creation, before the loading picture is hidden and the window is laid out. The list
// outlives every window; the page viewer adds its step first, so it runs first.
void addWindowStartStep(std::string name, PageStep step);
void removeWindowStartStep(std::string_view name);
std::vector<std::string> windowStartStepNames();
// Run by the main window's creation handler.
void runWindowStartSteps();

}  // namespace reader
