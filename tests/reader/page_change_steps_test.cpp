/*
 * Checks PageChangeSteps as a named, ordered list of callbacks. run calls them in the order they
 * were added and can be repeated. Adding an existing name swaps its callback but keeps its place,
 * and remove drops a name.
 */
#include "reader/page_change_steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reader {
namespace {

using ::testing::ElementsAre;

TEST(PageChangeStepsTest, RunsStepsInTheOrderTheyWereAdded) {
  PageChangeSteps steps;
  std::vector<std::string> ran;
  steps.add("hideMarks", [&] { ran.push_back("hideMarks"); });
  steps.add("resetExercise", [&] { ran.push_back("resetExercise"); });
  steps.run();
  steps.run();
  EXPECT_THAT(ran, ElementsAre("hideMarks", "resetExercise", "hideMarks", "resetExercise"));
}

TEST(PageChangeStepsTest, AddingANameAgainReplacesItInPlace) {
  PageChangeSteps steps;
  std::vector<std::string> ran;
  steps.add("a", [&] { ran.push_back("old a"); });
  steps.add("b", [&] { ran.push_back("b"); });
  steps.add("a", [&] { ran.push_back("new a"); });
  steps.run();
  EXPECT_THAT(ran, ElementsAre("new a", "b"));
  EXPECT_THAT(steps.names(), ElementsAre("a", "b"));
}

TEST(PageChangeStepsTest, RemovedStepNoLongerRuns) {
  PageChangeSteps steps;
  int runs = 0;
  steps.add("a", [&] { ++runs; });
  steps.remove("a");
  // A name that was never added is ignored: nothing throws, and run still calls nothing.
  steps.remove("never added");
  steps.run();
  EXPECT_EQ(runs, 0);
}

TEST(PageChangeStepsTest, StepAddedWhileRunningWaitsForTheNextRun) {
  PageChangeSteps steps;
  std::vector<std::string> ran;
  steps.add("first", [&] {
    ran.push_back("first");
    // "late" is added from inside run, and that run does not call it. It runs after "first" on the
    // next run.
    steps.add("late", [&] { ran.push_back("late"); });
  });
  steps.run();
  EXPECT_THAT(ran, ElementsAre("first"));
  steps.run();
  EXPECT_THAT(ran, ElementsAre("first", "first", "late"));
}

}  // namespace
}  // namespace reader
