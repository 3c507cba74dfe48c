#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/control.h"
#include "ui/dispatch.h"
#include "ui/testing/pupil.h"
#include "ui/testing/test_services.h"
#include "ui/windows.h"

// A 40 × 30 red PNG that lives for the whole run, as built-in pictures do: a decode still running
// on a worker thread after a test has ended must not read freed bytes.
std::span<const std::uint8_t> redTestPage();

// The doubles, a pupil, and a log the handlers write into.
class UiTest : public ::testing::Test {
 protected:
  ui::WindowId loadTestForm(bool modal = false) {
    EXPECT_TRUE(ui::loadWindow("TestForm", modal));
    return ui::windowId("TestForm");
  }

  // A handler that logs its name and the event's source and arguments.
  void logging(const std::string& name) {
    ui::registerHandler(name, [this, name](const ui::EventArgs& a) {
      const ui::Control& source = ui::control(ui::eventSource());
      log.push_back(name + " " + source.name() + " " + std::to_string(a.x) + "," + std::to_string(a.y) +
                    " k" + std::to_string(a.keys) + " c" + std::to_string(a.keyCode));
    });
  }

  ui::ControlRef named(const std::string& name) { return ui::controlNamed(ui::windowId("TestForm"), name); }

  ui::testing::TestServices services;
  ui::testing::Pupil pupil;
  std::vector<std::string> log;
};
